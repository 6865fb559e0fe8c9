#pragma once

#include <string>

#include "engine/graphics/color.h"
#include "foundation/singletons/singleton_settings_asset.h"
#include "platform/settings/ad_settings.h"

namespace lookwell {

// The key and ids of the ad SDKs. Start-up registers them from the settings file.
class MaxSdkProjectSettings : public SingletonSettingsAsset<MaxSdkProjectSettings> {
 public:
  using MaxSdkPlatformSettings = AdUnitSettings;

  static const std::string& SdkKey() { return Instance().MaxSdkKey; }
  static Color BannerColor() { return Instance().BannerFillColor; }
  // The Android record serves every platform.
  static const MaxSdkPlatformSettings& PlatformSettings() { return Instance().AndroidSettings; }

  std::string MaxSdkKey;
  MaxSdkPlatformSettings IosSettings;
  MaxSdkPlatformSettings AndroidSettings;
  Color BannerFillColor = Color::White();
};

}  // namespace lookwell
