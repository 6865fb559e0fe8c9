#pragma once

#include "desktop/stand_ins/attribution/local_id.h"
#include "platform/attribution/device_identity.h"

namespace lookwell {

// Describes the phone that the game takes itself to run on, and says nothing of the real machine.
class LocalDeviceIdentity final : public DeviceIdentity, public Lifetime {
 public:
  explicit LocalDeviceIdentity(const std::filesystem::path& sdkFolder)
      : deviceId(sdkFolder / "device.id"), advertisingId(sdkFolder / "advertising.id") {}

  std::string UniqueId() override { return deviceId.Value(); }
  std::string Model() const override;
  std::string OperatingSystem() const override;
  AdvertisingIdInfo ReadAdvertisingId() override;
  Task<AdvertisingIdInfo> RequestAdvertisingId() override;

  bool failsAdvertisingId = false;

 private:
  LocalId deviceId;
  LocalId advertisingId;
};

}  // namespace lookwell
