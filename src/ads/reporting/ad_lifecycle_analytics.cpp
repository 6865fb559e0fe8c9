#include "ads/reporting/ad_lifecycle_analytics.h"

#include <cmath>

#include "ads/ads_controller.h"
#include "analytics/analytics_events.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/time/time.h"

namespace lookwell {
namespace {

// The subscriptions for one format.
class FormatReporter : public Lifetime {
 public:
  void Report(Event<>& event, const char* name) {
    event.Subscribe(*this, [name] { AnalyticsEvents::CustomEvent(name); });
  }

  void ReportLoads(Event<>& started, Event<>& loaded, Event<const std::string&>& failed,
                   const std::string& prefix) {
    started.Subscribe(*this, [this, prefix] {
      loadingStartTime = Time::Now();
      AnalyticsEvents::CustomEvent(prefix + "Started");
    });
    loaded.Subscribe(*this, [this, prefix] { SendTimed(prefix + "Loaded"); });
    failed.Subscribe(*this, [this, prefix](const std::string&) { SendTimed(prefix + "Failed"); });
  }

 private:
  void SendTimed(const std::string& name) const {
    const int seconds = static_cast<int>(std::floor(Time::Now() - loadingStartTime));
    AnalyticsEvents::CustomEvent(name, {{"Time", seconds}});
  }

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
  FormatReporter& reporter = State().interstitial;
  IInterstitialAdsProvider& provider = *AdsController::InterstitialProvider();
  provider.InterstitialFailedToLoad.Subscribe(reporter, [](const std::string& error) {
    Log::Info("[INTER] InterstitialLoadingFailed {}", error);
  });
  reporter.ReportLoads(provider.InterstitialLoadingStarted, provider.InterstitialLoaded,
                       provider.InterstitialFailedToLoad, "Ads_Interstitial_Loading_");
  reporter.Report(provider.InterstitialShowed, "Ads_Interstitial_Showed");
  reporter.Report(provider.InterstitialClosed, "Ads_Interstitial_Closed");
}

void InterstitialAnalytics::UnSubscribe() { State().interstitial.Renew(); }

void RewardedAnalytics::Init() { AdsController::WhenInited(Lifetime::Process(), Subscribe); }

void RewardedAnalytics::Subscribe() {
  UnSubscirbe();
  FormatReporter& reporter = State().rewarded;
  IRewardedVideoProvider& provider = *AdsController::RewardVideoProvider();
  reporter.ReportLoads(provider.RewardedLoadingStared, provider.RewardedVideoLoaded,
                       provider.RewardedVideoFailedToLoad, "Ads_Rewarded_Loading_");
  reporter.Report(provider.RewardedVideoShown, "Ads_Rewarded_Showed");
  reporter.Report(provider.RewardedVideoRewarded, "Ads_Rewarded_Reward");
  reporter.Report(provider.RewardedVideoClosed, "Ads_Rewarded_Closed");
}

void RewardedAnalytics::UnSubscirbe() { State().rewarded.Renew(); }

void BannerAnalytics::Init() { AdsController::WhenInited(Lifetime::Process(), Subscribe); }

void BannerAnalytics::Subscribe() {
  UnSubscribe();
  State().banner.Report(AdsController::BannerProvider()->BannerShown, "Ads_Banner_Showed");
}

void BannerAnalytics::UnSubscribe() { State().banner.Renew(); }

}  // namespace lookwell
