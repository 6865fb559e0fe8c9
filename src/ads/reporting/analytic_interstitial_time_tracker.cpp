#include "ads/reporting/analytic_interstitial_time_tracker.h"

#include "ads/mediation/app_lovin_provider.h"
#include "analytics/analytics_events.h"
#include "data/config/config_manager.h"
#include "engine/objects/game_object.h"
#include "engine/time/clock.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/platform.h"

namespace lookwell {

void AnalyticInterstitialTimeTracker::OnCreate() { Object().KeepAcrossScenes(); }

void AnalyticInterstitialTimeTracker::OnStart() {
  auto* sdk = Platform::Find<MediationSdk>();
  if (!sdk) return;
  AppLovinProvider::BeforeDisplayInterstitial().Subscribe(*this, [this] { StartTimer(); });
  sdk->interstitial.Hidden.Subscribe(*this, [this](const std::string&, const AdInfo& adInfo) {
    InterstitialOnHiddenEvent(adInfo);
  });
}

void AnalyticInterstitialTimeTracker::StartTimer() { startInterTime = Clock::UtcNow(); }

Task<> AnalyticInterstitialTimeTracker::InterstitialOnHiddenEvent(AdInfo adInfo) {
  const DateTime hiddenTime = Clock::UtcNow();
  co_await SwitchToMainThread();
  const double seconds = hiddenTime.SecondsSince(startInterTime);
  if (seconds > ConfigManager::IncorrectInterTime())
    AnalyticsEvents::IncorrectInter(seconds, adInfo);
}

}  // namespace lookwell
