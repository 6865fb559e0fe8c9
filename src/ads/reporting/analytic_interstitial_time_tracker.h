#pragma once

#include "engine/async/task.h"
#include "engine/objects/component.h"
#include "engine/time/date_time.h"
#include "platform/ads/ad_info.h"

namespace lookwell {

// Reports an interstitial that held the screen for longer than the remote limit. The boot scene
// holds the only one.
class AnalyticInterstitialTimeTracker : public Component {
 private:
  void OnCreate() override;
  void OnStart() override;
  void StartTimer();
  // From the SDK's thread.
  Task<> InterstitialOnHiddenEvent(AdInfo adInfo);

  // In UTC, so that a change to summer time does not count as an hour.
  DateTime startInterTime;
};

}  // namespace lookwell
