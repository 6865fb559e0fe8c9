/*
 * Builds the settings by reading one or two JSON files into the same AppSettings, the defaults
 * first. Apply opens and parses a file, then the Read overloads walk its sections and copy each
 * value into its field. A key that a file leaves out keeps what was there before, and this is what
 * merges the overlay with the defaults. Any problem leaves as a SettingsError, so the caller gets
 * no half-read settings.
 */
#include "platform/settings/app_settings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/parse_json.h"
#include "platform/settings/settings_section.h"

namespace lookwell {
namespace {

void Read(const SettingsSection& section, AppIdentity& app) {
  section.ReadText("identifier", app.identifier);
  section.ReadText("version", app.version);
}

// The JSON keys are independent of the field names, so a field can be renamed without touching the
// settings files, but a key cannot. Called once per platform, with the same keys under "android"
// and "ios".
void Read(const SettingsSection& section, AdUnitSettings& ids) {
  section.ReadText("interstitial_unit", ids.InterstitialAdUnitId);
  section.ReadText("rewarded_unit", ids.RewardedAdUnitId);
  section.ReadText("banner_unit", ids.BannerAdUnitId);
  section.ReadText("network_app_id", ids.AdmobId);
  section.ReadText("bidding_app_id", ids.amazonAppId);
  section.ReadText("banner_slot", ids.amazonBannerSlotId);
  section.ReadText("interstitial_slot", ids.amazonInterstitialSlotId);
  section.ReadText("interstitial_video_slot", ids.amazonInterstitialVideoSlotId);
  section.ReadText("rewarded_slot", ids.amazonRewardedVideoSlotId);
}

void Read(const SettingsSection& section, AdSettings& ads) {
  section.ReadText("sdk_key", ads.sdkKey);
  if (const auto android = section.Section("android")) Read(*android, ads.android);
  if (const auto ios = section.Section("ios")) Read(*ios, ads.ios);
}

void Read(const SettingsSection& section, AttributionSettings& attribution) {
  section.ReadText("dev_key", attribution.devKey);
  section.ReadText("app_id", attribution.appId);
}

// Require looks at the merged fields, not at this file alone: an overlay may give just "bucket" if
// the defaults gave the rest. As the defaults are checked first, a section present there must
// already be complete. The checks must follow the reads. The region has a default and is not
// required.
void Read(const SettingsSection& section, ObjectStoreSettings& store) {
  section.ReadAddress("endpoint", store.endpoint);
  section.ReadText("bucket", store.bucket);
  section.ReadText("access_key", store.accessKey);
  section.ReadText("secret_key", store.secretKey);
  section.ReadText("region", store.region);
  section.Require("endpoint", store.endpoint);
  section.Require("bucket", store.bucket);
  section.Require("access_key", store.accessKey);
  section.Require("secret_key", store.secretKey);
}

void Read(const SettingsSection& section, AnalyticsSettings& analytics) {
  section.ReadAddress("url", analytics.url);
  section.ReadText("token", analytics.token);
  // The token may stay empty; only the address is demanded, and only if the section is present.
  section.Require("url", analytics.url);
}

void Read(const SettingsSection& section, LinkSettings& links) {
  section.ReadAddress("terms", links.termsUrl);
  section.ReadAddress("privacy", links.privacyUrl);
  section.ReadAddress("store", links.storeUrl);
  // A list replaces the earlier one as a whole; its entries are not merged.
  section.ReadAddresses("more_games", links.moreGamesUrls);
  section.ReadText("support_mail", links.supportMail);
}

// The other overloads must stand above this one, because a call sees only those declared before
// it. A missing section is skipped along with its Require checks.
void Read(const SettingsSection& root, AppSettings& settings) {
  if (const auto section = root.Section("app")) Read(*section, settings.app);
  if (const auto section = root.Section("ads")) Read(*section, settings.ads);
  if (const auto section = root.Section("attribution")) Read(*section, settings.attribution);
  if (const auto section = root.Section("object_store")) Read(*section, settings.objectStore);
  if (const auto section = root.Section("analytics")) Read(*section, settings.analytics);
  if (const auto section = root.Section("links")) Read(*section, settings.links);
  root.ReadAddress("remote_config_url", settings.remoteConfigUrl);
  root.ReadAddresses("probe_urls", settings.probeUrls);
  root.ReadText("cloud_save_dir", settings.cloudSaveDir);
}

void Apply(const std::filesystem::path& file, AppSettings& settings) {
  try {
    // Files of the data folder are read only as they stand, but this one is the player's own and
    // may well be a link.
    std::error_code unresolved;
    // If the path cannot be resolved, the error code is set instead of an exception thrown, and
    // the path as given goes to Files::Read.
    const auto target = std::filesystem::canonical(file, unresolved);
    const auto json = ParseJson(Files::Read(unresolved ? file : target));
    if (!json.is_object()) throw SettingsError("the file must hold one JSON object");
    // The section keeps a reference to `json`, which therefore has to live until Read returns. The
    // empty prefix makes top-level keys appear bare in messages.
    Read(SettingsSection(json, ""), settings);
  } catch (const FileError& error) {
    throw SettingsError(error.what());
  } catch (const std::runtime_error& error) {
    // Also catches the SettingsError thrown inside the try, to put the file in front:
    // overlay.json: "object_store.bucket" is missing.
    throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

AppSettings AppSettings::Load(const std::filesystem::path& defaults,
                              const std::optional<std::filesystem::path>& overlay) {
  AppSettings settings;
  Apply(defaults, settings);
  if (overlay) Apply(*overlay, settings);
  return settings;
}

}  // namespace lookwell
