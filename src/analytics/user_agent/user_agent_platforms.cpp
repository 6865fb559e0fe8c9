/*
 * Answers what the device is and keeps its advertising id in the preferences under one key.
 * Android reads the id at once and also holds it in memory, while the iOS and dummy classes start
 * a task that stores it when the answer comes. On iOS, IDFA reads the stored value back.
 */
#include "analytics/user_agent/user_agent_platforms.h"

#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "platform/attribution/device_identity.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

constexpr float kTabletDiagonalInches = 6.5f;
constexpr const char* kAidKey = IDFA::AidKey;

DeviceIdentity& Identity() { return Platform::Get<DeviceIdentity>(); }

// Compares the diagonal in pixels with 6.5 inches' worth of dots. At 400 dots per inch the limit
// is 2600, so a screen of 1080 by 2400, about 2632 across, counts as a tablet.
bool IsTablet() {
  return std::hypot(Screen::Size().x, Screen::Size().y) >=
         kTabletDiagonalInches * Device::Current().dotsPerInch;
}

// "Android OS 13 / API-33" becomes "Android 13".
std::string ShortVersion(const std::string& operatingSystem) {
  std::istringstream words(operatingSystem);
  std::string name, skipped, version;
  // Takes three words and drops the second. A text with fewer comes back whole, so "Android 13"
  // stays as it is.
  return words >> name >> skipped >> version ? name + " " + version : operatingSystem;
}

void LogFailedQuery(const std::exception& error) {
  Log::Warning("[UserAgent] The advertising id could not be read: {}", error.what());
}

// Both callers discard the task, so a failure is caught and logged in here.
Task<> StoreAdvertisingIdLater() {
  try {
    const Task<AdvertisingIdInfo> query = Identity().RequestAdvertisingId();
    const AdvertisingIdInfo info = co_await query;
    Preferences::SetString(kAidKey, info.id);
  } catch (const std::exception& error) {
    LogFailedQuery(error);
  }
}

}  // namespace

AndroidUserAgent::AndroidUserAgent()
    : deviceType(IsTablet() ? "tablet" : "phone"),
      versionOS(ShortVersion(Identity().OperatingSystem())) {}

std::string AndroidUserAgent::IDFA() const {
  // Until this object has read an id, the stored one is given.
  return advertisingID.empty() ? Preferences::GetString(kAidKey) : advertisingID;
}

std::string AndroidUserAgent::IDFV() const { return Identity().UniqueId(); }

std::string AndroidUserAgent::DeviceModel() const { return Identity().Model(); }

void AndroidUserAgent::WriteAdvertisingIdentifier() {
  try {
    const AdvertisingIdInfo info = Identity().ReadAdvertisingId();
    // Reached only after the read has succeeded, so a failed read leaves the earlier id and flag
    // in place.
    advertisingID = info.id;
    limitTracking = info.isTrackingLimited;
    Preferences::SetString(kAidKey, advertisingID);
  } catch (const std::exception& error) {
    LogFailedQuery(error);
  }
}

std::string iOSUserAgent::IDFA() const {
  return Preferences::GetString(kAidKey, "00000000-0000-0000-0000-000000000000");
}

std::string iOSUserAgent::DeviceType() const {
  // Any model without "iPhone" in it counts as an iPad, an empty one included.
  return DeviceModel().find("iPhone") != std::string::npos ? "iPhone" : "iPad";
}

std::string iOSUserAgent::DeviceModel() const { return Identity().Model(); }

std::string iOSUserAgent::VersionOS() const { return Identity().OperatingSystem(); }

void iOSUserAgent::WriteAdvertisingIdentifier() { StoreAdvertisingIdLater(); }

void DummyUserAgent::WriteAdvertisingIdentifier() { StoreAdvertisingIdLater(); }

}  // namespace lookwell
