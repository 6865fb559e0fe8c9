#include "ads/reporting/ad_lifecycle_analytics.h"

#include <cmath>

#include "ads/ads_controller.h"
#include "analytics/analytics_events.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"
#include "engine/time/time.h"

namespace lookwell {
namespace {

// Owns one format's subscriptions, and times its loads.
class FormatReporter : public Lifetime {
 public:
  void ReportLoadStart(const char* name) {
    loadingStartTime = Time::Now();
    AnalyticsEvents::CustomEvent(name);
  }

  void ReportLoadEnd(const char* name) const {
    const int seconds = static_cast<int>(std::floor(Time::Now() - loadingStartTime));
    AnalyticsEvents::CustomEvent(name, {{"Time", seconds}});
  }

 private:
  double loadingStartTime = 0;
};

struct Reporters {
  FormatReporter interstitial;
  FormatReporter rewarded;
  FormatReporter banner;
};

Reporters& State() { return ProcessState<Reporters>(); }

}  // namespace

void InterstitialAnalytics::Init() { AdsController::WhenInited(Lifetime::Process(), Subscribe); }

void InterstitialAnalytics::Subscribe() {
  UnSubscribe();
  IInterstitialAdsProvider& provider = *AdsController::InterstitialProvider();
  provider.InterstitialLoadingStarted.Subscribe(State().interstitial, InterstitialLoadingStared);
  provider.InterstitialLoaded.Subscribe(State().interstitial, InterstitialLoadingFinished);
  provider.InterstitialFailedToLoad.Subscribe(State().interstitial, InterstitialLoadingFailed);
  provider.InterstitialShowed.Subscribe(State().interstitial, InterstitialShown);
  provider.InterstitialClosed.Subscribe(State().interstitial, InterstitialHidden);
}

void InterstitialAnalytics::UnSubscribe() { State().interstitial.Renew(); }

void InterstitialAnalytics::InterstitialLoadingStared() {
  State().interstitial.ReportLoadStart("Ads_Interstitial_Loading_Started");
}

void InterstitialAnalytics::InterstitialLoadingFinished() {
  State().interstitial.ReportLoadEnd("Ads_Interstitial_Loading_Loaded");
}

void InterstitialAnalytics::InterstitialLoadingFailed(const std::string& error) {
  Log::Info("[INTER] InterstitialLoadingFailed {}", OutsideText(error));
  State().interstitial.ReportLoadEnd("Ads_Interstitial_Loading_Failed");
}

void InterstitialAnalytics::InterstitialShown() {
  AnalyticsEvents::CustomEvent("Ads_Interstitial_Showed");
}

void InterstitialAnalytics::InterstitialHidden() {
  AnalyticsEvents::CustomEvent("Ads_Interstitial_Closed");
}

void RewardedAnalytics::Init() { AdsController::WhenInited(Lifetime::Process(), Subscribe); }

void RewardedAnalytics::Subscribe() {
  UnSubscirbe();
  IRewardedVideoProvider& provider = *AdsController::RewardVideoProvider();
  provider.RewardedLoadingStared.Subscribe(State().rewarded, RewardedLoadingStared);
  provider.RewardedVideoLoaded.Subscribe(State().rewarded, RewardedLoadingFinished);
  provider.RewardedVideoFailedToLoad.Subscribe(State().rewarded, RewardedLoadingFailed);
  provider.RewardedVideoShown.Subscribe(State().rewarded, RewardedShown);
  provider.RewardedVideoRewarded.Subscribe(State().rewarded, RewardedReward);
  provider.RewardedVideoClosed.Subscribe(State().rewarded, RewardedHidden);
}

void RewardedAnalytics::UnSubscirbe() { State().rewarded.Renew(); }

void RewardedAnalytics::RewardedLoadingStared() {
  State().rewarded.ReportLoadStart("Ads_Rewarded_Loading_Started");
}

void RewardedAnalytics::RewardedLoadingFinished() {
  State().rewarded.ReportLoadEnd("Ads_Rewarded_Loading_Loaded");
}

void RewardedAnalytics::RewardedLoadingFailed(const std::string&) {
  State().rewarded.ReportLoadEnd("Ads_Rewarded_Loading_Failed");
}

void RewardedAnalytics::RewardedShown() { AnalyticsEvents::CustomEvent("Ads_Rewarded_Showed"); }

void RewardedAnalytics::RewardedReward() { AnalyticsEvents::CustomEvent("Ads_Rewarded_Reward"); }

void RewardedAnalytics::RewardedHidden() { AnalyticsEvents::CustomEvent("Ads_Rewarded_Closed"); }

void BannerAnalytics::Init() { AdsController::WhenInited(Lifetime::Process(), Subscribe); }

void BannerAnalytics::Subscribe() {
  UnSubscribe();
  IBannerProvider& provider = *AdsController::BannerProvider();
  provider.BannerShown.Subscribe(State().banner, BannerShown);
}

void BannerAnalytics::UnSubscribe() { State().banner.Renew(); }

void BannerAnalytics::BannerShown() { AnalyticsEvents::CustomEvent("Ads_Banner_Showed"); }

}  // namespace lookwell
