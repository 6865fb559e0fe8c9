#pragma once

#include <string>

namespace lookwell {

// The ids under which the ad networks know the game on one platform.
struct AdUnitSettings {
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string AdmobId;
  std::string amazonAppId;
  std::string amazonBannerSlotId;
  std::string amazonInterstitialSlotId;
  std::string amazonInterstitialVideoSlotId;
  std::string amazonRewardedVideoSlotId;
};

struct AdSettings {
  std::string sdkKey;
  AdUnitSettings android;
  AdUnitSettings ios;
};

}  // namespace lookwell
