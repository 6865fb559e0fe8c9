#pragma once

#include <string>

namespace lookwell {

// Where the advertising id is kept between runs.
struct IDFA {
  static constexpr char AidKey[] = "aid";
};

// What an operating system says about the device and its ids.
class IUserAgentPlatform {
 public:
  virtual ~IUserAgentPlatform() = default;

  virtual std::string IDFA() const = 0;
  virtual std::string IDFV() const = 0;
  virtual bool IsAdvertisingTrackingEnabled() const = 0;
  virtual std::string DeviceType() const = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string VersionOS() const = 0;
  // Reads the advertising id and stores it. A failure is only logged.
  virtual void WriteAdvertisingIdentifier() = 0;
};

}  // namespace lookwell
