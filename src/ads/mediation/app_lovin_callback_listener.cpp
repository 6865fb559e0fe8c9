/*
 * Stands between the mediation SDK and the ads provider. Init binds one handler to each SDK event
 * it needs, for interstitials, rewarded videos and the banner. Most handlers write a log entry and
 * raise the matching event of the listener interfaces, dropping the ad unit id and turning an
 * error code into text. The paid events take another path: ReportRevenue builds a report for the
 * attribution SDK first, and then the id and ad info are raised unchanged. Handlers keep no state
 * between calls, so what to do next, such as loading again, is left to the subscribers.
 */
#include "ads/mediation/app_lovin_callback_listener.h"

#include "engine/time/clock.h"
#include "foundation/logger.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

using Listener = AppLovinProvider::AppLovinCallBackListener;

// The names are indexed by the enum's value, so their order must follow AdType: Interstitial 0,
// Reward 1, Banner 2. A new type needs its name here, or the index runs past the array.
const char* TypeName(AppLovinProvider::AdType type) {
  constexpr const char* kNames[] = {"Interstitial", "Reward", "Banner"};
  return kNames[static_cast<int>(type)];
}

// Each report has a table of its own, since two may be made at once.
void SetAppsflyerAdditionalParameters(AdRevenue& report, const AdInfo& adInfo,
                                      AppLovinProvider::AdType type) {
  // TypeName gives the same word here as in the log line of ReportRevenue, so the two can be
  // matched.
  report.additionalParameters = {{"InfoAboutAd", adInfo.ToString()}, {"Type", TypeName(type)}};
}

}  // namespace

// The provider calls this before it requests its first ads, so that the results of those loads
// find their handlers in place. bind_front fixes the listener as the object, and the SDK event
// supplies the remaining arguments.
void Listener::Init() {
  MediationSdk& sdk = Platform::Get<MediationSdk>();
  sdk.interstitial.Loaded.Subscribe(*this,
                                    std::bind_front(&Listener::onInterstitialLoadedEvent, this));
  sdk.interstitial.LoadFailed.Subscribe(
      *this, std::bind_front(&Listener::OnInterstitialFailedEvent, this));
  sdk.interstitial.Clicked.Subscribe(*this,
                                     std::bind_front(&Listener::OnInterstitialClicked, this));
  sdk.interstitial.Displayed.Subscribe(*this,
                                       std::bind_front(&Listener::OnInterstitialShown, this));
  sdk.interstitial.Hidden.Subscribe(*this, std::bind_front(&Listener::OnInterstitialClosed, this));
  sdk.interstitial.DisplayFailed.Subscribe(
      *this, std::bind_front(&Listener::OnInterstitialFailedToShow, this));
  sdk.interstitial.RevenuePaid.Subscribe(
      *this, std::bind_front(&Listener::OnInterstitialRevenuePaidEvent, this));

  // A rewarded video has an event for the reward besides the one for being hidden, and the two are
  // passed on separately.
  sdk.rewarded.Loaded.Subscribe(*this, std::bind_front(&Listener::OnRewardedAdLoadedEvent, this));
  sdk.rewarded.LoadFailed.Subscribe(*this,
                                    std::bind_front(&Listener::OnRewardedAdFailedEvent, this));
  sdk.rewarded.DisplayFailed.Subscribe(
      *this, std::bind_front(&Listener::OnRewardedAdFailedToDisplayEvent, this));
  sdk.rewarded.Displayed.Subscribe(*this,
                                   std::bind_front(&Listener::OnRewardedAdDisplayedEvent, this));
  sdk.rewarded.Hidden.Subscribe(*this, std::bind_front(&Listener::OnRewardedAdHiddenEvent, this));
  sdk.rewarded.ReceivedReward.Subscribe(
      *this, std::bind_front(&Listener::OnRewardedAdReceivedRewardEvent, this));
  sdk.rewarded.RevenuePaid.Subscribe(*this,
                                     std::bind_front(&Listener::OnRewardRevenuePaidEvent, this));

  // The banner has no displayed or hidden event here; expanding and collapsing are followed
  // instead.
  sdk.banner.Loaded.Subscribe(*this, std::bind_front(&Listener::OnBannerAdLoadedEvent, this));
  sdk.banner.LoadFailed.Subscribe(*this,
                                  std::bind_front(&Listener::OnBannerAdLoadFailedEvent, this));
  sdk.banner.Clicked.Subscribe(*this, std::bind_front(&Listener::OnBannerAdClickedEvent, this));
  sdk.banner.Expanded.Subscribe(*this, std::bind_front(&Listener::OnBannerAdExpandedEvent, this));
  sdk.banner.Collapsed.Subscribe(*this, std::bind_front(&Listener::OnBannerAdCollapsedEvent, this));
  sdk.banner.RevenuePaid.Subscribe(*this,
                                   std::bind_front(&Listener::OnBannerRevenuePaidEvent, this));
}

// The logger is named in full because inside this class plain Log means these member functions.
// The entry ends with the local clock's time.
void Listener::Log(const char* callbackName, const std::string& adUnitId) {
  lookwell::Log::Info("[Applovin Provider] {}\n{}\n{}\n", callbackName, adUnitId,
                      Clock::Now().ToString());
}

// Joins the code to the id, as in "unit + 204", and leaves the layout to the other overload.
void Listener::Log(const char* callbackName, const std::string& adUnitId, int errorCode) {
  Log(callbackName, fmt::format("{} + {}", adUnitId, errorCode));
}

// The revenue is passed on as the SDK gave it and labelled USD, with no conversion.
void Listener::ReportRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdType type) {
  AdRevenue report{.monetizationNetwork = adInfo.networkName,
                   .mediationNetwork = kMediationNetwork,
                   .revenue = adInfo.revenue,
                   .currency = "USD"};
  // The extra parameters must be in the report before it is handed over below.
  SetAppsflyerAdditionalParameters(report, adInfo, type);
  Utilities::Logger::Msg(fmt::format("Receive paid event. {}: {}", TypeName(type), adUnitId));
  // The attribution SDK is optional: Find may give null, and then the log entry above is all that
  // this method leaves.
  if (auto* attribution = Platform::Find<AttributionSdk>()) attribution->LogAdRevenue(report);
}

// The entry is written before the event is raised, so it precedes whatever the subscribers log in
// answer.
void Listener::onInterstitialLoadedEvent(const std::string& adUnitId) {
  Log("onInterstitialLoadedEvent", adUnitId);
  InterstitialLoaded.Raise();
}

// The code travels as text, the form in which the provider's failure methods take an error. The
// log entry carries only the id.
void Listener::OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode) {
  Log("OnInterstitialFailedEvent", adUnitId);
  InterstitialFailedToLoad.Raise(std::to_string(errorCode));
}

void Listener::OnInterstitialClicked(const std::string& adUnitId) {
  Log("OnInterstitialClicked", adUnitId);
  InterstitialClicked.Raise();
}

void Listener::OnInterstitialShown(const std::string& adUnitId) {
  Log("OnInterstitialShown", adUnitId);
  InterstitialShown.Raise();
}

// The ad info is accepted because the SDK's event passes it, but it isn't used.
void Listener::OnInterstitialClosed(const std::string& adUnitId, const AdInfo&) {
  Log("OnInterstitialClosed", adUnitId);
  InterstitialClosed.Raise();
}

// Kept apart from a failed load: the provider answers this one with a new load at once, and a
// failed load with a growing delay.
void Listener::OnInterstitialFailedToShow(const std::string& adUnitId, int errorCode) {
  Log("OnInterstitialFailedToShow", adUnitId);
  InterstitialFailedToShow.Raise(std::to_string(errorCode));
}

// Writes no entry of its own, since ReportRevenue logs the payment. Subscribers hear of it after
// the attribution SDK has been given the report.
void Listener::OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  ReportRevenue(adUnitId, adInfo, AdType::Interstitial);
  OnInterstitialRevenuePaid.Raise(adUnitId, adInfo);
}

void Listener::OnRewardedAdLoadedEvent(const std::string& adUnitId) {
  Log("OnRewardedAdLoadedEvent", adUnitId);
  RewardedVideoLoaded.Raise();
}

void Listener::OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode) {
  Log("OnRewardedAdFailedEvent", adUnitId);
  RewardedVideoFailedToLoad.Raise(std::to_string(errorCode));
}

// As for interstitials, failing to show has an event separate from failing to load.
void Listener::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode) {
  Log("OnRewardedAdFailedToDisplayEvent", adUnitId);
  RewardedAdFailedToDisplayEvent.Raise(std::to_string(errorCode));
}

void Listener::OnRewardedAdDisplayedEvent(const std::string& adUnitId) {
  Log("OnRewardedAdDisplayedEvent", adUnitId);
  RewardedVideoShown.Raise();
}

// Says only that the video is gone, not that the player earned anything; that comes through the
// reward event.
void Listener::OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo&) {
  Log("OnRewardedAdHiddenEvent", adUnitId);
  RewardedVideoClosed.Raise();
}

// The one place where a reward is announced. It makes no assumption about whether the video is
// hidden before or after.
void Listener::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId) {
  Log("OnRewardedAdReceivedRewardEvent", adUnitId);
  RewardedVideoReward.Raise();
}

// The type passed here is what marks the report as "Reward"; the ad info isn't asked for it.
void Listener::OnRewardRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  ReportRevenue(adUnitId, adInfo, AdType::Reward);
  OnRewardRevenuePaid.Raise(adUnitId, adInfo);
}

void Listener::OnBannerAdLoadedEvent(const std::string& adUnitId) {
  Log("OnBannerAdLoadedEvent", adUnitId);
  BannerLoaded.Raise();
}

// Uses the overload with the code, so the reason for a failed banner is in the log as well as in
// the event.
void Listener::OnBannerAdLoadFailedEvent(const std::string& adUnitId, int errorCode) {
  Log("OnBannerAdLoadFailedEvent", adUnitId, errorCode);
  BannerFailedToLoad.Raise(std::to_string(errorCode));
}

void Listener::OnBannerAdClickedEvent(const std::string& adUnitId) {
  Log("OnBannerAdClickedEvent", adUnitId);
  BannerClicked.Raise();
}

void Listener::OnBannerAdExpandedEvent(const std::string& adUnitId) {
  Log("OnBannerAdExpandedEvent", adUnitId);
  BannerAdExpandedEvent.Raise();
}

// Ends in the log; unlike expanding, it raises no event.
void Listener::OnBannerAdCollapsedEvent(const std::string& adUnitId) {
  Log("OnBannerAdCollapsedEvent", adUnitId);
}

// Follows the same order as the other two paid handlers: report first, then raise.
void Listener::OnBannerRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  ReportRevenue(adUnitId, adInfo, AdType::Banner);
  OnBannerRevenuePaid.Raise(adUnitId, adInfo);
}

}  // namespace lookwell
