#pragma once

#include <string>

#include "analytics/interstitial_reason.h"
#include "engine/core/event.h"

namespace lookwell {

// The three contracts through which the game reaches ad networks. Their events are raised on the
// main thread; the text of a failure is the SDK's. A show ends with the closed event or with the
// failed-to-show event, never both.

class IBannerProvider {
 public:
  virtual ~IBannerProvider() = default;

  virtual void InitBanner() = 0;
  virtual void LoadBanner() = 0;
  virtual bool IsAvailableBanner() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ReleaseBanner() = 0;

  Event<> BannerShown;
  Event<> BannerLoaded;
  Event<const std::string&> BannerFailedToLoad;
  Event<> BannerAdExpandedEvent;
};

class IInterstitialAdsProvider {
 public:
  virtual ~IInterstitialAdsProvider() = default;

  virtual void InitInterstitial() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsAvailableInterstitial() const = 0;
  virtual void ShowInterstitial(InterstitialReason reason) = 0;
  virtual void ReleaseInterstitial() = 0;
  // The player's choice on personalised ads.
  virtual void SetConsent(bool allowed) = 0;

  Event<> InterstitialLoadingStarted;
  Event<> InterstitialLoaded;
  Event<const std::string&> InterstitialFailedToLoad;
  Event<const std::string&> InterstitialFailedToShow;
  Event<> InterstitialShowed;
  Event<> InterstitialClosed;
};

class IRewardedVideoProvider {
 public:
  virtual ~IRewardedVideoProvider() = default;

  virtual void InitRewardedVideo() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual bool IsAvailableRewardedVideo() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void ReleaseRewardedVideo() = 0;

  Event<> RewardedLoadingStared;
  Event<> RewardedVideoLoaded;
  Event<const std::string&> RewardedVideoFailedToLoad;
  Event<const std::string&> RewardedVideoFailedToShow;
  Event<> RewardedVideoShown;
  Event<> RewardedVideoClosed;
  Event<> RewardedVideoRewarded;
};

}  // namespace lookwell
