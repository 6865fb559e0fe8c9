/*
 * Gathers facts about the game and the device from the app settings, the preferences, Firebase and
 * the current device, and builds two header values from them. The device's type, model and system
 * version come from the platform object that the service wraps.
 */
#include "analytics/user_agent/user_agent_service.h"

#include <fmt/core.h>

#include "analytics/attribution/apps_flyer_custom_object_script.h"
#include "data/backend/firebase_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/settings/app_settings.h"

namespace lookwell {

void UserAgentService::Initialization() {
  if (Preferences::HasKey(lookwell::IDFA::AidKey)) WriteAdvertisingIdentifier();
}

std::string UserAgentService::bundleID() const {
  return Platform::Get<AppSettings>().app.identifier;
}

std::string UserAgentService::version() const { return Platform::Get<AppSettings>().app.version; }

std::string UserAgentService::FirebaseID() const { return FirebaseManager::LastKnownInstanceId(); }

std::string UserAgentService::AppsflyerID() const {
  return Preferences::GetString(AppsFlyerCustomObjectScript::kIdKey);
}

std::string UserAgentService::DeviceLanguage() const {
  const std::string& locale = Device::Current().locale;
  // Without an underscore, find gives npos and substr takes the whole text: "en_US" gives "en",
  // and "en" stays "en".
  return locale.substr(0, locale.find('_'));
}

std::string UserAgentService::DeviceRegion() const {
  const std::string& locale = Device::Current().locale;
  const auto separator = locale.find('_');
  // npos is tested first, as npos + 1 wraps to 0 and would return the language as the region.
  return separator == locale.npos ? "" : locale.substr(separator + 1);
}

bool UserAgentService::Sandbox() const { return Device::Current().isDevelopmentBuild; }

std::string UserAgentService::AcceptLanguage() const {
  // "pt_BR" becomes "pt-BR"; without a region no hyphen is added.
  return DeviceRegion().empty() ? DeviceLanguage() : DeviceLanguage() + "-" + DeviceRegion();
}

std::string UserAgentService::CollectHeader() const {
  return fmt::format("{}/{} (build: {}; {}/{}; {}) MarrowSDK/{}", bundleID(), version(),
                     buildNumber, DeviceType(), DeviceModel(), VersionOS(), pluginVersion);
}

}  // namespace lookwell
