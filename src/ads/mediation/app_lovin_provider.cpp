#include "ads/mediation/app_lovin_provider.h"

#include <cmath>

#include "ads/mediation/app_lovin_callback_listener.h"
#include "ads/mediation/max_sdk_project_settings.h"
#include "analytics/analytics_events.h"
#include "foundation/delay_call.h"
#include "foundation/logger.h"
#include "foundation/main_thread.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/ads/pre_bidding_sdk.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

constexpr int kVideoWidth = 320;
constexpr int kVideoHeight = 480;

struct ProviderEvents {
  Event<> beforeDisplayInterstitial;
  Event<> bannerStart;
};

MediationSdk& Mediation() { return Platform::Get<MediationSdk>(); }

const auto& Ids() { return MaxSdkProjectSettings::PlatformSettings(); }

}  // namespace

Event<>& AppLovinProvider::BeforeDisplayInterstitial() {
  return ProcessState<ProviderEvents>().beforeDisplayInterstitial;
}

Event<>& AppLovinProvider::onBannerStart() { return ProcessState<ProviderEvents>().bannerStart; }

void AppLovinProvider::Init(const std::string& customUserId) {
  if (std::exchange(isInited, true)) return;
  InitializationAmazon();
  InitializationMax(customUserId);
}

void AppLovinProvider::InitializationAmazon() {
  const bool isDevelopment = Device::Current().isDevelopmentBuild;
  Platform::Get<PreBiddingSdk>().Initialize({.appId = Ids().amazonAppId,
                                             .isTestMode = isDevelopment,
                                             .isLogging = isDevelopment,
                                             .adNetwork = kMediationNetwork});
}

void AppLovinProvider::InitializationMax(const std::string& customUserId) {
  InterstitialAdUnitId = Ids().InterstitialAdUnitId;
  RewardedAdUnitId = Ids().RewardedAdUnitId;
  BannerAdUnitId = Ids().BannerAdUnitId;
  AppLovinCallBackListener& listener = AppLovinCallBackListener::Instance();
  InterstitialCallbackListener = listener;
  RewardedCallbackListener = listener;
  BannerCallbackListener = listener;

  MediationSdk& sdk = Mediation();
  sdk.SdkInitialized.Subscribe(*this, [this] { Max_OnSdkInitializedEvent(); });
  sdk.SetSdkKey(MaxSdkProjectSettings::SdkKey());
  sdk.SetUserId(customUserId);
  sdk.InitializeSdk();
  sdk.SetCreativeDebuggerEnabled(true);
}

Task<> AppLovinProvider::Max_OnSdkInitializedEvent() {
  co_await SwitchToMainThread();
  AppLovinCallBackListener::Instance().Init();
  LoadInterstitial();
  LoadRewardedVideo();
  RequestBid(AdType::Banner, {BidRequest::Kind::Banner, Ids().amazonBannerSlotId, Width, Height});
  Mediation().SetBannerBackgroundColor(BannerAdUnitId, MaxSdkProjectSettings::BannerColor());
  onBannerStart().Raise();
}

void AppLovinProvider::SetConsent(bool allowed) { Mediation().SetHasUserConsent(allowed); }

void AppLovinProvider::LoadInterstitial() {
  BaseAdsProvider::LoadInterstitial();
  RequestBid(AdType::Interstitial,
             {BidRequest::Kind::Interstitial, Ids().amazonInterstitialSlotId});
}

void AppLovinProvider::LoadRewardedVideo() {
  BaseAdsProvider::LoadRewardedVideo();
  RequestBid(AdType::Reward,
             {BidRequest::Kind::Video, Ids().amazonRewardedVideoSlotId, kVideoWidth, kVideoHeight});
}

void AppLovinProvider::RequestBid(AdType type, const BidRequest& request) {
  Platform::Get<PreBiddingSdk>().RequestBid(
      request, Guard([this, type](BidAnswer answer) { LoadWithBid(type, std::move(answer)); }));
}

Task<> AppLovinProvider::LoadWithBid(AdType type, BidAnswer answer) {
  co_await SwitchToMainThread();
  if (!answer.succeeded) {
    Utilities::Logger::Msg(fmt::format("No bid: {} {}", answer.errorCode, answer.errorMessage));
  }
  const std::string& adUnitId = AdUnitId(type);
  Mediation().SetLocalExtraParameter(
      adUnitId, answer.succeeded ? "amazon_ad_response" : "amazon_ad_error", answer.platformObject);
  switch (type) {
    case AdType::Interstitial: Mediation().Load(FullScreenFormat::Interstitial, adUnitId); break;
    case AdType::Reward: Mediation().Load(FullScreenFormat::Rewarded, adUnitId); break;
    case AdType::Banner: Mediation().CreateBanner(adUnitId); break;
  }
}

const std::string& AppLovinProvider::AdUnitId(AdType type) const {
  if (type == AdType::Interstitial) return InterstitialAdUnitId;
  return type == AdType::Reward ? RewardedAdUnitId : BannerAdUnitId;
}

bool AppLovinProvider::IsAvailableInterstitial() const {
  return Mediation().IsReady(FullScreenFormat::Interstitial, InterstitialAdUnitId);
}

bool AppLovinProvider::IsAvailableRewardedVideo() const {
  return Mediation().IsReady(FullScreenFormat::Rewarded, RewardedAdUnitId);
}

void AppLovinProvider::ShowInterstitial(InterstitialReason reason) {
  if (!IsAvailableInterstitial()) {
    LoadInterstitial();
    return OnInterstitialClosed();
  }
  BeforeDisplayInterstitial().Raise();
  Mediation().Show(FullScreenFormat::Interstitial, InterstitialAdUnitId);
  AnalyticsEvents::EventInterstitial(reason);
  AnalyticsEvents::AppsFlyerEvent();
}

void AppLovinProvider::ShowRewardedVideo() {
  if (!IsAvailableRewardedVideo()) {
    LoadRewardedVideo();
    return OnVideoRewardedVideoClosed();
  }
  Mediation().Show(FullScreenFormat::Rewarded, RewardedAdUnitId);
  AnalyticsEvents::AppsFlyerEvent();
}

void AppLovinProvider::ShowBanner() { Mediation().ShowBanner(BannerAdUnitId); }

void AppLovinProvider::HideBanner() { Mediation().HideBanner(BannerAdUnitId); }

void AppLovinProvider::OnInterstitialLoaded() {
  BaseAdsProvider::OnInterstitialLoaded();
  interRetryAttempt = 0;
}

void AppLovinProvider::OnInterstitialLoadFail(const std::string& error) {
  QueueRetry(&AppLovinProvider::LoadInterstitial, interRetryAttempt);
  BaseAdsProvider::OnInterstitialLoadFail(error);
}

void AppLovinProvider::OnInterstitialFailedToShow(const std::string& error) {
  QueueLoad(&AppLovinProvider::LoadInterstitial);
  BaseAdsProvider::OnInterstitialFailedToShow(error);
}

void AppLovinProvider::OnInterstitialClosed() {
  QueueLoad(&AppLovinProvider::LoadInterstitial);
  BaseAdsProvider::OnInterstitialClosed();
}

void AppLovinProvider::OnVideoRewardedVideoLoaded() {
  BaseAdsProvider::OnVideoRewardedVideoLoaded();
  rewardedRetryAttempt = 0;
}

void AppLovinProvider::OnVideoRewardedLoadingFailed(const std::string& error) {
  QueueRetry(&AppLovinProvider::LoadRewardedVideo, rewardedRetryAttempt);
  BaseAdsProvider::OnVideoRewardedLoadingFailed(error);
}

void AppLovinProvider::OnVideoRewardedShowFailed(const std::string& error) {
  QueueLoad(&AppLovinProvider::LoadRewardedVideo);
  BaseAdsProvider::OnVideoRewardedShowFailed(error);
}

void AppLovinProvider::OnVideoRewardedVideoClosed() {
  QueueLoad(&AppLovinProvider::LoadRewardedVideo);
  BaseAdsProvider::OnVideoRewardedVideoClosed();
}

void AppLovinProvider::QueueLoad(Load load) { MainThread::Run(Guard(std::bind_front(load, this))); }

void AppLovinProvider::QueueRetry(Load load, std::atomic<int>& attempt) {
  ++attempt;
  MainThread::Run(Guard([this, load, &attempt] {
    DelayCall::Run(*this, std::ldexp(1.f, attempt), std::bind_front(load, this));
  }));
}

}  // namespace lookwell
