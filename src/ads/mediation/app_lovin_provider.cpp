/*
 * Runs ads through two SDKs: a pre-bidding SDK that is asked for a bid, and a mediation SDK that
 * loads and shows the ad. Init starts both, and the mediation SDK's start event sets off the first
 * loads. Each load goes from a Create method through RequestBid and DeliverBid to a success or
 * error handler, which attaches the answer to the ad unit and then calls the mediation SDK.
 * Results come back through the listener to the On methods, which queue the next load. Those may
 * run on the SDK's thread, so loading is always moved to the main thread first.
 */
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

// The size in the bid request for a rewarded video; the interstitial request gives none.
constexpr int kVideoWidth = 320;
constexpr int kVideoHeight = 480;

// Held per process rather than per provider, since the accessors are static and subscribers need
// no provider.
struct ProviderEvents {
  Event<> beforeDisplayInterstitial;
  Event<> bannerStart;
};

MediationSdk& Mediation() { return Platform::Get<MediationSdk>(); }

const auto& Ids() { return MaxSdkProjectSettings::PlatformSettings(); }

// Must run before the load of the same ad unit, which is when the mediation SDK uses the
// parameter. The key is the name its Amazon adapter looks for, so it can't be changed freely.
void PassOnResponse(const std::string& adUnitId, const BidAnswer& response) {
  Mediation().SetLocalExtraParameter(adUnitId, "amazon_ad_response", response.platformObject);
}

// A failed bid is handed over as well, under a key of its own, so the adapter learns that bidding
// was tried.
void PassOnError(const std::string& adUnitId, const BidAnswer& error) {
  Utilities::Logger::Msg(fmt::format("No bid: {} {}", error.errorCode, error.errorMessage));
  Mediation().SetLocalExtraParameter(adUnitId, "amazon_ad_error", error.platformObject);
}

}  // namespace

Event<>& AppLovinProvider::BeforeDisplayInterstitial() {
  return ProcessState<ProviderEvents>().beforeDisplayInterstitial;
}

Event<>& AppLovinProvider::onBannerStart() { return ProcessState<ProviderEvents>().bannerStart; }

void AppLovinProvider::Init(const std::string& customUserId) {
  // Later calls do nothing, even with another user id.
  if (std::exchange(isInited, true)) return;
  // Comes first because the mediation SDK's start event already leads to bid requests.
  InitializationAmazon();
  InitializationMax(customUserId);
}

void AppLovinProvider::InitializationAmazon() {
  // Test mode and logging are tied to development builds, so a release build asks for real bids.
  const bool isDevelopment = Device::Current().isDevelopmentBuild;
  Platform::Get<PreBiddingSdk>().Initialize({.appId = Ids().amazonAppId,
                                             .isTestMode = isDevelopment,
                                             .isLogging = isDevelopment,
                                             .adNetwork = kMediationNetwork});
}

void AppLovinProvider::InitializationMax(const std::string& customUserId) {
  // The ids and the listener slots are filled before the SDK starts, because its start event leads
  // to loads that use them.
  InterstitialAdUnitId = Ids().InterstitialAdUnitId;
  RewardedAdUnitId = Ids().RewardedAdUnitId;
  BannerAdUnitId = Ids().BannerAdUnitId;
  AppLovinCallBackListener& listener = AppLovinCallBackListener::Instance();
  InterstitialCallbackListener = listener;
  RewardedCallbackListener = listener;
  BannerCallbackListener = listener;

  MediationSdk& sdk = Mediation();
  // Subscribed before InitializeSdk, so the event can't be missed. The key and user id are also
  // set before the start.
  sdk.SdkInitialized.Subscribe(*this, [this] { Max_OnSdkInitializedEvent(); });
  sdk.SetSdkKey(MaxSdkProjectSettings::SdkKey());
  sdk.SetUserId(customUserId);
  sdk.InitializeSdk();
  sdk.SetCreativeDebuggerEnabled(true);
}

Task<> AppLovinProvider::Max_OnSdkInitializedEvent() {
  // The event may arrive on another thread, and everything below belongs on the main thread.
  co_await SwitchToMainThread();
  // The listener has to be subscribed before the first load, or its result could go unheard.
  AppLovinCallBackListener::Instance().Init();
  LoadInterstitial();
  LoadRewardedVideo();
  CreateRequestToAmazonBanner();
  SetupBannerParameters();
  // Tells that the banner was requested; the banner itself is created when its bid is answered.
  onBannerStart().Raise();
}

void AppLovinProvider::SetupBannerParameters() {
  Mediation().SetBannerBackgroundColor(BannerAdUnitId, MaxSdkProjectSettings::BannerColor());
}

void AppLovinProvider::SetConsent(bool allowed) { Mediation().SetHasUserConsent(allowed); }

// Only starts the bid. The mediation SDK isn't asked for an ad until the bid has been answered, in
// LoadInterstitialFromMax.
void AppLovinProvider::LoadInterstitial() {
  BaseAdsProvider::LoadInterstitial();
  CreateRequestToAmazonInter();
}

void AppLovinProvider::LoadRewardedVideo() {
  BaseAdsProvider::LoadRewardedVideo();
  CreateRequestToAmazonReward();
}

void AppLovinProvider::RequestBid(const BidRequest& request, BidHandler onSuccess,
                                  BidHandler onError) {
  // The handlers are captured by value, since the answer arrives after this call has returned.
  Platform::Get<PreBiddingSdk>().RequestBid(request, Guard([=, this](const BidAnswer& answer) {
                                              DeliverBid(answer,
                                                         answer.succeeded ? onSuccess : onError);
                                            }));
}

// The answer is taken by value because the coroutine may be suspended while it changes threads,
// and a reference to the callback's argument could be dead by then.
Task<> AppLovinProvider::DeliverBid(BidAnswer answer, BidHandler handler) {
  co_await SwitchToMainThread();
  (this->*handler)(answer);
}

void AppLovinProvider::CreateRequestToAmazonInter() {
  RequestBid({BidRequest::Kind::Interstitial, Ids().amazonInterstitialSlotId},
             &AppLovinProvider::APS_ResponseOnSuccessInter, &AppLovinProvider::OnFailedWithError);
}

void AppLovinProvider::APS_ResponseOnSuccessInter(const BidAnswer& response) {
  PassOnResponse(InterstitialAdUnitId, response);
  LoadInterstitialFromMax();
}

// Losing the bid doesn't cost the ad: the mediation SDK loads from its other sources all the same.
void AppLovinProvider::OnFailedWithError(const BidAnswer& error) {
  PassOnError(InterstitialAdUnitId, error);
  LoadInterstitialFromMax();
}

void AppLovinProvider::LoadInterstitialFromMax() {
  Mediation().Load(FullScreenFormat::Interstitial, InterstitialAdUnitId);
}

// Differs from the interstitial in asking for a video bid, 320 by 480, against the rewarded slot.
void AppLovinProvider::CreateRequestToAmazonReward() {
  RequestBid({BidRequest::Kind::Video, Ids().amazonRewardedVideoSlotId, kVideoWidth, kVideoHeight},
             &AppLovinProvider::APS_ResponseOnSuccessReward,
             &AppLovinProvider::APS_OnFailedWithErrorReward);
}

void AppLovinProvider::APS_ResponseOnSuccessReward(const BidAnswer& response) {
  PassOnResponse(RewardedAdUnitId, response);
  LoadRewardedAdMax();
}

void AppLovinProvider::APS_OnFailedWithErrorReward(const BidAnswer& error) {
  PassOnError(RewardedAdUnitId, error);
  LoadRewardedAdMax();
}

void AppLovinProvider::LoadRewardedAdMax() {
  Mediation().Load(FullScreenFormat::Rewarded, RewardedAdUnitId);
}

// Requested once, from the start event. Unlike the full-screen formats, it has no reload in this
// class.
void AppLovinProvider::CreateRequestToAmazonBanner() {
  RequestBid({BidRequest::Kind::Banner, Ids().amazonBannerSlotId, Width, Height},
             &AppLovinProvider::APS_ResponseOnSuccessBanner,
             &AppLovinProvider::APS_OnFailedWithErrorBanner);
}

void AppLovinProvider::APS_ResponseOnSuccessBanner(const BidAnswer& response) {
  PassOnResponse(BannerAdUnitId, response);
  CreateMaxBanner();
}

// Ends in CreateMaxBanner as the success path does, so the banner exists with or without a bid.
void AppLovinProvider::APS_OnFailedWithErrorBanner(const BidAnswer& error) {
  PassOnError(BannerAdUnitId, error);
  CreateMaxBanner();
}

void AppLovinProvider::CreateMaxBanner() { Mediation().CreateBanner(BannerAdUnitId); }

bool AppLovinProvider::IsAvailableInterstitial() const {
  return Mediation().IsReady(FullScreenFormat::Interstitial, InterstitialAdUnitId);
}

bool AppLovinProvider::IsAvailableRewardedVideo() const {
  return Mediation().IsReady(FullScreenFormat::Rewarded, RewardedAdUnitId);
}

void AppLovinProvider::ShowInterstitial(InterstitialReason reason) {
  if (!IsAvailableInterstitial()) {
    LoadInterstitial();
    // Reporting a close lets a caller that waits for the end of the ad go on.
    return OnInterstitialClosed();
  }
  // Raised only when an ad is ready, and before Show, so subscribers can prepare before it covers
  // the screen.
  BeforeDisplayInterstitial().Raise();
  Mediation().Show(FullScreenFormat::Interstitial, InterstitialAdUnitId);
  // Sent once Show has been called; it doesn't wait for the SDK to confirm the display.
  AnalyticsEvents::EventInterstitial(reason);
  AnalyticsEvents::AppsFlyerEvent();
}

void AppLovinProvider::ShowRewardedVideo() {
  if (!IsAvailableRewardedVideo()) {
    LoadRewardedVideo();
    // No reward is reported on this path, only the close.
    return OnVideoRewardedVideoClosed();
  }
  Mediation().Show(FullScreenFormat::Rewarded, RewardedAdUnitId);
  AnalyticsEvents::AppsFlyerEvent();
}

void AppLovinProvider::ShowBanner() { Mediation().ShowBanner(BannerAdUnitId); }

void AppLovinProvider::HideBanner() { Mediation().HideBanner(BannerAdUnitId); }

void AppLovinProvider::OnInterstitialLoaded() {
  BaseAdsProvider::OnInterstitialLoaded();
  // Ends the series of failures, so the next one waits 2 seconds again.
  interRetryAttempt = 0;
}

void AppLovinProvider::OnInterstitialLoadFail(const std::string& error) {
  QueueRetry(&AppLovinProvider::LoadInterstitial, interRetryAttempt);
  BaseAdsProvider::OnInterstitialLoadFail(error);
}

void AppLovinProvider::OnInterstitialFailedToShow(const std::string& error) {
  // A failed show goes without the delay of a failed load, and the retry count stays as it is.
  QueueLoad(&AppLovinProvider::LoadInterstitial);
  BaseAdsProvider::OnInterstitialFailedToShow(error);
}

void AppLovinProvider::OnInterstitialClosed() {
  // The next ad is requested as soon as this one is gone, to have it ready for the next request.
  QueueLoad(&AppLovinProvider::LoadInterstitial);
  BaseAdsProvider::OnInterstitialClosed();
}

void AppLovinProvider::OnVideoRewardedVideoLoaded() {
  BaseAdsProvider::OnVideoRewardedVideoLoaded();
  rewardedRetryAttempt = 0;
}

void AppLovinProvider::OnVideoRewardedLoadingFailed(const std::string& error) {
  // Rewarded videos have a count of their own, so failing interstitials don't lengthen their
  // delay.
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

// The caller may be on the SDK's thread, so the load is handed to the main thread instead of being
// called here.
void AppLovinProvider::QueueLoad(Load load) { MainThread::Run(Guard(std::bind_front(load, this))); }

void AppLovinProvider::QueueRetry(Load load, std::atomic<int>& attempt) {
  // Counted before the delay is worked out: ldexp(1, n) is 2 to the power n, so the first failure
  // gives 2 seconds, not 1.
  ++attempt;
  // The count is captured by reference to the member and read when the main thread gets here, so a
  // load that succeeded in the meantime shortens the delay.
  MainThread::Run(Guard([this, load, &attempt] {
    DelayCall::Run(*this, std::ldexp(1.f, attempt), std::bind_front(load, this));
  }));
}

}  // namespace lookwell
