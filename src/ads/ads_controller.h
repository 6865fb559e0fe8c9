#pragma once

#include <functional>
#include <memory>

#include "ads/providers/ad_providers.h"

namespace lookwell {

enum class RewardedReason { Undefined = 0 };
enum class BannerReason { Undefined = 0 };

// The hub between the game and the ad providers: passes requests on, and republishes what the
// providers report. Without a provider a request does nothing. Main thread only.
class AdsController {
 public:
  // A start hook. A phone with the ad SDKs gets the mediation provider, anything else the dummies.
  static void Init();
  static bool IsInited();
  // Calls the handler at once when Init has run, else subscribes it to Inited.
  static void WhenInited(const Lifetime& owner, Action handler);

  static void RegisterInterstitialProvider(std::shared_ptr<IInterstitialAdsProvider> provider);
  static void RegisterRewardedProvider(std::shared_ptr<IRewardedVideoProvider> provider);
  static void RegisterBannerProvider(std::shared_ptr<IBannerProvider> provider);
  // None until one is registered.
  static IInterstitialAdsProvider* InterstitialProvider();
  static IRewardedVideoProvider* RewardVideoProvider();
  static IBannerProvider* BannerProvider();

  // Until this is called every reason is allowed.
  static void InitRules(std::function<bool(InterstitialReason)> interstitialRule,
                        std::function<bool(BannerReason)> bannerRule);
  static bool CanShowInterstitial(InterstitialReason reason);
  static bool CanShowBanner(BannerReason reason);
  static bool IsInterstitialAvailable();
  static bool IsRewardedVideoAvailable();

  // A refused request is dropped without a sign.
  static void ShowInterstitial(InterstitialReason reason);
  // With no video ready, `closed` runs at once.
  static void ShowRewarderVideo(Action closed, Action rewarded, RewardedReason reason);
  static void ShowBanner(BannerReason reason);
  static void HideBanner();
  static void LoadBanner();
  // The providers load and reload these two by themselves.
  static void LoadVideo() {}
  static void LoadInterstitial() {}
  static void SetConsent(bool allowed);

  // Set from a rewarded request until the provider reports on it: focus that is lost in between
  // went to the video, and is no reason to pause.
  static bool attemptToShowRewarder();

  // The hidden events also follow a show that failed.
  static Event<>& Inited();
  static Event<InterstitialReason>& InterstitialWillShow();
  static Event<>& InterstitialShown();
  static Event<>& InterstitialHidden();
  static Event<RewardedReason>& RewardedWillShow();
  static Event<>& RewardedShown();
  static Event<>& RewardedHidden();
  static Event<>& RewardedReward();
  static Event<BannerReason>& BannerWillShow();
  static Event<>& BannerShown();
  static Event<>& BannerLoaded();
};

}  // namespace lookwell
