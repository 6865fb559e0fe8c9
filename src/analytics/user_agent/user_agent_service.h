#pragma once

#include <memory>
#include <string>

#include "analytics/user_agent/user_agent_platform.h"
#include "foundation/container/container.h"

namespace lookwell {

// Describes the device and the game to the REST analytics. A service of the ProjectContext.
class UserAgentService final : public IContainerMember, public IUserAgentPlatform {
 public:
  static constexpr char buildNumber[] = "6103";

  UserAgentService(std::unique_ptr<IUserAgentPlatform> platform, std::string version)
      : platform(std::move(platform)), pluginVersion(std::move(version)) {}

  // Refreshes the advertising id, but only where one was stored before.
  void Initialization() override;
  void Dispose() override {}

  std::string IDFA() const override { return platform->IDFA(); }
  std::string IDFV() const override { return platform->IDFV(); }
  bool IsAdvertisingTrackingEnabled() const override {
    return platform->IsAdvertisingTrackingEnabled();
  }
  std::string DeviceType() const override { return platform->DeviceType(); }
  std::string DeviceModel() const override { return platform->DeviceModel(); }
  std::string VersionOS() const override { return platform->VersionOS(); }
  void WriteAdvertisingIdentifier() override { platform->WriteAdvertisingIdentifier(); }

  const std::string& PluginVersion() const { return pluginVersion; }
  std::string bundleID() const;
  std::string version() const;
  std::string FirebaseID() const;
  std::string AppsflyerID() const;
  std::string DeviceLanguage() const;
  std::string DeviceRegion() const;
  bool Sandbox() const;
  // The values of the Accept-Language and User-Agent headers.
  std::string AcceptLanguage() const;
  std::string CollectHeader() const;

 private:
  std::unique_ptr<IUserAgentPlatform> platform;
  std::string pluginVersion;
};

}  // namespace lookwell
