#pragma once

#include <string>

#include "analytics/user_agent/user_agent_platform.h"

namespace lookwell {

// Takes the screen and the system's version as they are when it is made.
class AndroidUserAgent final : public IUserAgentPlatform {
 public:
  AndroidUserAgent();

  std::string IDFA() const override;
  std::string IDFV() const override;
  // Despite the name, this is the system's flag that tracking is limited.
  bool IsAdvertisingTrackingEnabled() const override { return limitTracking; }
  std::string DeviceType() const override { return deviceType; }
  std::string DeviceModel() const override;
  std::string VersionOS() const override { return versionOS; }
  void WriteAdvertisingIdentifier() override;

 private:
  bool limitTracking = false;
  std::string advertisingID;
  std::string deviceType;
  std::string versionOS;
};

class iOSUserAgent final : public IUserAgentPlatform {
 public:
  std::string IDFA() const override;
  std::string IDFV() const override { return "F325G3GB-12FC-352F-C6C3-DZ52F0F690D8"; }
  bool IsAdvertisingTrackingEnabled() const override { return false; }
  std::string DeviceType() const override;
  std::string DeviceModel() const override;
  std::string VersionOS() const override;
  void WriteAdvertisingIdentifier() override;
};

// A made-up phone, for every other platform.
class DummyUserAgent final : public IUserAgentPlatform {
 public:
  std::string IDFA() const override { return "2fc75ab4-542b-4455-a183-3e7d842fb76d"; }
  std::string IDFV() const override { return "f7ae4e19-95e4-497f-822f-0a43aaf59ec9"; }
  bool IsAdvertisingTrackingEnabled() const override { return false; }
  std::string DeviceType() const override { return "iPhone"; }
  std::string DeviceModel() const override { return "iPhone10,3"; }
  std::string VersionOS() const override { return "iOS 16.0"; }
  void WriteAdvertisingIdentifier() override;
};

}  // namespace lookwell
