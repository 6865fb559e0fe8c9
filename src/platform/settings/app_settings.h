#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/settings/ad_settings.h"

namespace lookwell {

// How the build names itself to servers and stores.
struct AppIdentity {
  std::string identifier;
  std::string version;
};

struct AttributionSettings {
  std::string devKey;
  std::string appId;
};

// An S3-compatible bucket, addressed path-style.
struct ObjectStoreSettings {
  std::string endpoint;
  std::string bucket;
  std::string accessKey;
  std::string secretKey;
  std::string region = "us-east-1";
};

// The REST analytics endpoint and its bearer token.
struct AnalyticsSettings {
  std::string url;
  std::string token;
};

// Where the game sends a player who wants to read, rate or write.
struct LinkSettings {
  std::string termsUrl;
  std::string privacyUrl;
  std::string storeUrl;
  // The store pages of the games on the more-games page.
  std::vector<std::string> moreGamesUrls;
  std::string supportMail;
};

// Its message is one line that names the file and the problem, and never quotes a value.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The values of a build. A service that the files leave out is empty here until start-up fills in
// its local counterpart.
struct AppSettings {
  AppIdentity app;
  AdSettings ads;
  AttributionSettings attribution;
  ObjectStoreSettings objectStore;
  std::string remoteConfigUrl;
  AnalyticsSettings analytics;
  // The second is asked when the first fails.
  std::vector<std::string> probeUrls;
  std::string cloudSaveDir;
  LinkSettings links;

  // Reads the shipped defaults, then the overlay, whose values win one by one. Throws
  // SettingsError.
  static AppSettings Load(const std::filesystem::path& defaults,
                          const std::optional<std::filesystem::path>& overlay = std::nullopt);
};

}  // namespace lookwell
