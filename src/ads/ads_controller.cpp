/*
 * Passes the game's ad requests to providers and turns what the providers report into events for
 * the game. Init picks and registers the providers, and registration wires their reports to the
 * shared events. A request to show an ad checks that one is available, and for interstitials and
 * banners a rule as well, then announces itself before it calls the provider. The callbacks of a
 * rewarded request wait in the shared state until a report takes them out.
 */
#include "ads/ads_controller.h"

#include "ads/mediation/app_lovin_provider.h"
#include "ads/providers/dummy_providers.h"
#include "analytics/analytics_events.h"
#include "analytics/attribution/apps_flyer_custom_object_script.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"
#include "engine/time/clock.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

struct ControllerState : Lifetime {
  std::shared_ptr<IInterstitialAdsProvider> interstitialProvider;
  std::shared_ptr<IRewardedVideoProvider> rewardVideoProvider;
  std::shared_ptr<IBannerProvider> bannerProvider;
  // An empty rule allows every reason.
  std::function<bool(InterstitialReason)> canShowInterstitial;
  std::function<bool(BannerReason)> canShowBanner;
  // Each holds the callback of the latest request that had a video ready, and is emptied as it is
  // run.
  Action onRewardedCloseAction;
  Action onRewardedRewardAction;
  bool attemptToShowRewarder = false;
  bool isInited = false;

  Event<> inited;
  Event<InterstitialReason> interstitialWillShow;
  Event<> interstitialShown;
  Event<> interstitialHidden;
  Event<RewardedReason> rewardedWillShow;
  Event<> rewardedShown;
  Event<> rewardedHidden;
  Event<> rewardedReward;
  Event<BannerReason> bannerWillShow;
  Event<> bannerShown;
  Event<> bannerLoaded;
};

ControllerState& State() { return ProcessState<ControllerState>(); }

// Any report on a rewarded video ends the attempt to show one.
void RepublishRewarded(const Event<>& event, Action pending = {}) {
  // Cleared before the callback and the event, so that a callback which asks for another video can
  // set the flag anew and keep it set.
  State().attemptToShowRewarder = false;
  if (pending) pending();
  event.Raise();
}

void OnRewardedClosed() {
  // The callback is taken out before it runs, so one that asks for a new video can store its own
  // without losing it, and a second close report finds nothing to run. The reward callback is left
  // alone, so a reward reported after the close still counts.
  RepublishRewarded(State().rewardedHidden, std::exchange(State().onRewardedCloseAction, {}));
}

}  // namespace

void AdsController::Init() {
  if (IsInited()) return;
  if (Device::Current().kind == DeviceKind::Editor || !Platform::Find<MediationSdk>()) {
    RegisterInterstitialProvider(std::make_shared<DummyInterstitialAdsProvider>());
    RegisterRewardedProvider(std::make_shared<DummyRewardedVideoProvider>());
    RegisterBannerProvider(std::make_shared<DummyBannerProvider>());
  } else {
    // One object plays all three roles. It is given the AppsFlyer id before registration, which
    // calls its three init methods.
    const auto provider = std::make_shared<AppLovinProvider>();
    provider->Init(AppsFlyerCustomObjectScript::AppsFlyerId());
    RegisterInterstitialProvider(provider);
    RegisterRewardedProvider(provider);
    RegisterBannerProvider(provider);
  }
  // Set after the providers and before the event, so that a handler of Inited finds both ready.
  State().isInited = true;
  Inited().Raise();
}

bool AdsController::IsInited() { return State().isInited; }

void AdsController::WhenInited(const Lifetime& owner, Action handler) {
  // The handler runs within this call and is not kept. Init raises the event once, so a
  // subscription made at this point would wait in vain.
  if (IsInited()) return handler();
  Inited().Subscribe(owner, std::move(handler));
}

void AdsController::RegisterInterstitialProvider(
    std::shared_ptr<IInterstitialAdsProvider> provider) {
  provider->InitInterstitial();
  // A failed load is only logged, as no show has begun that would need an ending.
  provider->InterstitialFailedToLoad.Subscribe(State(), [](const std::string& error) {
    Log::Error("InterstitialAdLoadFailedEvent. ERROR: {}", OutsideText(error));
  });
  provider->InterstitialFailedToShow.Subscribe(State(), [](const std::string& error) {
    Log::Error("InterstitialAdShowFailedEvent. ERROR: {}", OutsideText(error));
    InterstitialHidden().Raise();
  });
  provider->InterstitialShowed.Subscribe(State(), [] { InterstitialShown().Raise(); });
  provider->InterstitialClosed.Subscribe(State(), [] { InterstitialHidden().Raise(); });
  State().interstitialProvider = std::move(provider);
}

void AdsController::RegisterRewardedProvider(std::shared_ptr<IRewardedVideoProvider> provider) {
  provider->InitRewardedVideo();
  provider->RewardedVideoFailedToLoad.Subscribe(State(), [](const std::string& error) {
    Log::Error("RewardedVideoAdLoadFailedEvent. ERROR: {}", OutsideText(error));
  });
  provider->RewardedVideoFailedToShow.Subscribe(State(), [](const std::string& error) {
    Log::Error("RewardedVideoAdShowFailedEvent. ERROR: {}", OutsideText(error));
    // Treated as a close: the closed callback runs and the rewarded one does not.
    OnRewardedClosed();
  });
  provider->RewardedVideoShown.Subscribe(State(), [] { RepublishRewarded(RewardedShown()); });
  provider->RewardedVideoClosed.Subscribe(State(), OnRewardedClosed);
  // Emptying the slot lets one request be rewarded once at most, even if the provider repeats its
  // report. The closed callback stays for the close report.
  provider->RewardedVideoRewarded.Subscribe(State(), [] {
    RepublishRewarded(RewardedReward(), std::exchange(State().onRewardedRewardAction, {}));
  });
  State().rewardVideoProvider = std::move(provider);
}

void AdsController::RegisterBannerProvider(std::shared_ptr<IBannerProvider> provider) {
  provider->InitBanner();
  provider->BannerShown.Subscribe(State(), [] {
    Log::Info("[ADS MAN] ---- OnBannerShown {}", Clock::Now().ToString());
    BannerShown().Raise();
  });
  provider->BannerLoaded.Subscribe(State(), [] {
    AnalyticsEvents::CustomEventAppMetrica("Ads_Banner_Loaded");
    BannerLoaded().Raise();
  });
  provider->BannerFailedToLoad.Subscribe(State(), [](const std::string& error) {
    AnalyticsEvents::CustomEventAppMetrica("Ads_Banner_Loading_Failed");
    Log::Error("BannerAdLoadFailedEvent. ERROR: {}", OutsideText(error));
  });
  provider->BannerAdExpandedEvent.Subscribe(
      State(), [] { AnalyticsEvents::CustomEventAppMetrica("Ads_Banner_Expended"); });
  // This event belongs to the AppLovinProvider class and not to an instance, so it is subscribed
  // whichever provider is registered.
  AppLovinProvider::onBannerStart().Subscribe(
      State(), [] { AnalyticsEvents::CustomEventAppMetrica("Ads_Banner_Loading_Started"); });
  State().bannerProvider = std::move(provider);
}

IInterstitialAdsProvider* AdsController::InterstitialProvider() {
  return State().interstitialProvider.get();
}
IRewardedVideoProvider* AdsController::RewardVideoProvider() {
  return State().rewardVideoProvider.get();
}
IBannerProvider* AdsController::BannerProvider() { return State().bannerProvider.get(); }

void AdsController::InitRules(std::function<bool(InterstitialReason)> interstitialRule,
                              std::function<bool(BannerReason)> bannerRule) {
  State().canShowInterstitial = std::move(interstitialRule);
  State().canShowBanner = std::move(bannerRule);
}

bool AdsController::CanShowInterstitial(InterstitialReason reason) {
  return !State().canShowInterstitial || State().canShowInterstitial(reason);
}

bool AdsController::CanShowBanner(BannerReason reason) {
  return !State().canShowBanner || State().canShowBanner(reason);
}

bool AdsController::IsInterstitialAvailable() {
  return InterstitialProvider() && InterstitialProvider()->IsAvailableInterstitial();
}

bool AdsController::IsRewardedVideoAvailable() {
  return RewardVideoProvider() && RewardVideoProvider()->IsAvailableRewardedVideo();
}

void AdsController::ShowInterstitial(InterstitialReason reason) {
  if (!CanShowInterstitial(reason) || !IsInterstitialAvailable()) return;
  // Raised after both checks, so subscribers hear of it only when the provider is about to be
  // called.
  InterstitialWillShow().Raise(reason);
  InterstitialProvider()->ShowInterstitial(reason);
}

// No rule is asked here: InitRules covers interstitials and banners only.
void AdsController::ShowRewarderVideo(Action closed, Action rewarded, RewardedReason reason) {
  if (!IsRewardedVideoAvailable()) {
    State().attemptToShowRewarder = true;
    if (closed) closed();
    return;
  }
  // Stored before the provider is called, since it may report from inside that call. Storing also
  // drops a callback left over from an earlier request, such as the reward of a video that was
  // closed early.
  State().onRewardedCloseAction = std::move(closed);
  State().onRewardedRewardAction = std::move(rewarded);
  RewardedWillShow().Raise(reason);
  // Set before the call for the same reason: a report made inside it clears the flag, and setting
  // it afterwards would leave it raised with no report to come.
  State().attemptToShowRewarder = true;
  RewardVideoProvider()->ShowRewardedVideo();
}

void AdsController::ShowBanner(BannerReason reason) {
  Log::Info("[ADS MAN] ---- Show Banner");
  if (!BannerProvider() || !CanShowBanner(reason) || !BannerProvider()->IsAvailableBanner()) return;
  BannerWillShow().Raise(reason);
  BannerProvider()->ShowBanner();
}

void AdsController::HideBanner() {
  Log::Info("[ADS MAN] ---- Hide Banner {}", Clock::Now().ToString());
  if (BannerProvider()) BannerProvider()->HideBanner();
}

void AdsController::LoadBanner() {
  Log::Info("[ADS MAN] ---- Load Banner {}", Clock::Now().ToString());
  if (BannerProvider()) BannerProvider()->LoadBanner();
}

void AdsController::SetConsent(bool allowed) {
  // Told to the interstitial provider alone. With AppLovinProvider that reaches all three roles,
  // being one object. The value is not kept here, so a provider must be registered first.
  if (InterstitialProvider()) InterstitialProvider()->SetConsent(allowed);
}

bool AdsController::attemptToShowRewarder() { return State().attemptToShowRewarder; }

Event<>& AdsController::Inited() { return State().inited; }
Event<InterstitialReason>& AdsController::InterstitialWillShow() {
  return State().interstitialWillShow;
}
Event<>& AdsController::InterstitialShown() { return State().interstitialShown; }
Event<>& AdsController::InterstitialHidden() { return State().interstitialHidden; }
Event<RewardedReason>& AdsController::RewardedWillShow() { return State().rewardedWillShow; }
Event<>& AdsController::RewardedShown() { return State().rewardedShown; }
Event<>& AdsController::RewardedHidden() { return State().rewardedHidden; }
Event<>& AdsController::RewardedReward() { return State().rewardedReward; }
Event<BannerReason>& AdsController::BannerWillShow() { return State().bannerWillShow; }
Event<>& AdsController::BannerShown() { return State().bannerShown; }
Event<>& AdsController::BannerLoaded() { return State().bannerLoaded; }

}  // namespace lookwell
