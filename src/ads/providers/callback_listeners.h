#pragma once

#include <string>

#include "engine/core/event.h"
#include "platform/ads/ad_info.h"

namespace lookwell {

// An ad SDK's callbacks for each format, raised on whatever thread the SDK used. A failure carries
// the SDK's description, and revenue the ad unit id.

struct IInterstitialCallbackListener {
  Event<> InterstitialLoaded;
  Event<const std::string&> InterstitialFailedToLoad;
  Event<> InterstitialShown;
  Event<> InterstitialClosed;
  Event<> InterstitialClicked;
  Event<const std::string&, const AdInfo&> OnInterstitialRevenuePaid;
  Event<const std::string&> InterstitialFailedToShow;
};

struct IRewardedCallbackListener {
  Event<> RewardedVideoLoaded;
  Event<const std::string&> RewardedVideoFailedToLoad;
  Event<const std::string&> RewardedAdFailedToDisplayEvent;
  Event<> RewardedVideoShown;
  Event<> RewardedVideoClosed;
  Event<> RewardedVideoReward;
  Event<const std::string&, const AdInfo&> OnRewardRevenuePaid;
};

struct IBannerCallbackListener {
  Event<> BannerLoaded;
  Event<const std::string&> BannerFailedToLoad;
  Event<> BannerShown;
  Event<> BannerClicked;
  Event<> BannerAdExpandedEvent;
  Event<const std::string&, const AdInfo&> OnBannerRevenuePaid;
};

}  // namespace lookwell
