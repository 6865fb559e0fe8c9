#include "ads/mediation/app_lovin_callback_listener.h"

#include "engine/time/clock.h"
#include "foundation/logger.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

void LogCallback(const char* name, const std::string& subject) {
  Log::Info("[Applovin Provider] {}\n{}\n{}\n", name, subject, Clock::Now().ToString());
}

const char* TypeName(AppLovinProvider::AdType type) {
  constexpr const char* kNames[] = {"Interstitial", "Reward", "Banner"};
  return kNames[static_cast<int>(type)];
}

}  // namespace

template <class... Details>
void AppLovinProvider::AppLovinCallBackListener::Relay(
    Event<const std::string&, Details...>& callback, const char* name, const Event<>& event) {
  callback.Subscribe(*this, [name, &event](const std::string& adUnitId, Details...) {
    LogCallback(name, adUnitId);
    event.Raise();
  });
}

void AppLovinProvider::AppLovinCallBackListener::Relay(FailureCallback& callback, const char* name,
                                                       const Event<const std::string&>& event) {
  callback.Subscribe(*this, [name, &event](const std::string& adUnitId, int errorCode) {
    LogCallback(name, adUnitId);
    event.Raise(std::to_string(errorCode));
  });
}

void AppLovinProvider::AppLovinCallBackListener::RelayRevenue(RevenueEvent& callback, AdType type,
                                                              const RevenueEvent& event) {
  callback.Subscribe(*this, [type, &event](const std::string& adUnitId, const AdInfo& adInfo) {
    Utilities::Logger::Msg(fmt::format("Receive paid event. {}: {}", TypeName(type), adUnitId));
    if (auto* attribution = Platform::Find<AttributionSdk>()) {
      attribution->LogAdRevenue(
          {.monetizationNetwork = adInfo.networkName,
           .mediationNetwork = kMediationNetwork,
           .revenue = adInfo.revenue,
           .currency = "USD",
           .additionalParameters = {{"InfoAboutAd", adInfo.ToString()}, {"Type", TypeName(type)}}});
    }
    event.Raise(adUnitId, adInfo);
  });
}

void AppLovinProvider::AppLovinCallBackListener::Init() {
  MediationSdk& sdk = Platform::Get<MediationSdk>();

  Relay(sdk.interstitial.Loaded, "onInterstitialLoadedEvent", InterstitialLoaded);
  Relay(sdk.interstitial.LoadFailed, "OnInterstitialFailedEvent", InterstitialFailedToLoad);
  Relay(sdk.interstitial.Clicked, "OnInterstitialClicked", InterstitialClicked);
  Relay(sdk.interstitial.Displayed, "OnInterstitialShown", InterstitialShown);
  Relay(sdk.interstitial.Hidden, "OnInterstitialClosed", InterstitialClosed);
  Relay(sdk.interstitial.DisplayFailed, "OnInterstitialFailedToShow", InterstitialFailedToShow);
  RelayRevenue(sdk.interstitial.RevenuePaid, AdType::Interstitial, OnInterstitialRevenuePaid);

  Relay(sdk.rewarded.Loaded, "OnRewardedAdLoadedEvent", RewardedVideoLoaded);
  Relay(sdk.rewarded.LoadFailed, "OnRewardedAdFailedEvent", RewardedVideoFailedToLoad);
  Relay(sdk.rewarded.DisplayFailed, "OnRewardedAdFailedToDisplayEvent",
        RewardedAdFailedToDisplayEvent);
  Relay(sdk.rewarded.Displayed, "OnRewardedAdDisplayedEvent", RewardedVideoShown);
  Relay(sdk.rewarded.Hidden, "OnRewardedAdHiddenEvent", RewardedVideoClosed);
  Relay(sdk.rewarded.ReceivedReward, "OnRewardedAdReceivedRewardEvent", RewardedVideoReward);
  RelayRevenue(sdk.rewarded.RevenuePaid, AdType::Reward, OnRewardRevenuePaid);

  Relay(sdk.banner.Loaded, "OnBannerAdLoadedEvent", BannerLoaded);
  sdk.banner.LoadFailed.Subscribe(*this, [this](const std::string& adUnitId, int errorCode) {
    LogCallback("OnBannerAdLoadFailedEvent", fmt::format("{} + {}", adUnitId, errorCode));
    BannerFailedToLoad.Raise(std::to_string(errorCode));
  });
  Relay(sdk.banner.Clicked, "OnBannerAdClickedEvent", BannerClicked);
  Relay(sdk.banner.Expanded, "OnBannerAdExpandedEvent", BannerAdExpandedEvent);
  sdk.banner.Collapsed.Subscribe(*this, [](const std::string& adUnitId) {
    LogCallback("OnBannerAdCollapsedEvent", adUnitId);
  });
  RelayRevenue(sdk.banner.RevenuePaid, AdType::Banner, OnBannerRevenuePaid);
}

}  // namespace lookwell
