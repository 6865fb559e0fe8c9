/*
 * Describes a phone with fixed texts picked by the current device kind, which is looked up on each
 * call, and with an advertising id kept in a file.
 */
#include "desktop/stand_ins/attribution/local_device_identity.h"

#include "platform/device.h"

namespace lookwell {
namespace {

bool IsIos() { return Device::Current().kind == DeviceKind::Ios; }

}  // namespace

std::string LocalDeviceIdentity::Model() const { return IsIos() ? "Desktop iPhone" : "Desktop"; }

std::string LocalDeviceIdentity::OperatingSystem() const {
  return IsIos() ? "iOS 16.0" : "Android OS 13 / API-33";
}

AdvertisingIdInfo LocalDeviceIdentity::ReadAdvertisingId() {
  if (failsAdvertisingId) throw std::runtime_error("The device has no advertising id service");
  return {.id = advertisingId.Value()};
}

Task<AdvertisingIdInfo> LocalDeviceIdentity::RequestAdvertisingId() {
  // The wait keeps the answer, or the error that ReadAdvertisingId throws, from coming in the same
  // frame.
  co_await NextFrame();
  co_return ReadAdvertisingId();
}

}  // namespace lookwell
