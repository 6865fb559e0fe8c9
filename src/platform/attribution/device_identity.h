#pragma once

#include <string>

#include "engine/async/task.h"

namespace lookwell {

struct AdvertisingIdInfo {
  std::string id;
  bool isTrackingLimited = false;
};

// What the operating system calls this device. Main thread only.
class DeviceIdentity {
 public:
  virtual ~DeviceIdentity() = default;

  virtual std::string UniqueId() = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;

  // Android's form blocks and throws; the other systems answer, or fail, later.
  virtual AdvertisingIdInfo ReadAdvertisingId() = 0;
  virtual Task<AdvertisingIdInfo> RequestAdvertisingId() = 0;
};

}  // namespace lookwell
