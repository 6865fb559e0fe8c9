#pragma once

#include <functional>

#include "analytics/interstitial_reason.h"
#include "engine/core/event.h"

namespace lookwell {

// Where the level flows ask for an interstitial, and the rules that pace them. Main thread only.
class AdsManager {
 public:
  // The preference that holds, while an interstitial shows, the UTC ticks of its start.
  static constexpr char ADS_PAUSED_FROM_INTER[] = "ADS_PAUSED_FROM_INTER";

  // An empty function keeps the present one; at first both give 1.
  static void Init(std::function<int()> currentLevel, std::function<int()> currentLevelEvent = {});
  static int CurrentLevel();
  static int CurrentLevelEvent();

  // `complete` runs exactly once: at once, or when the interstitial is gone. The first form shows
  // none soon after the last one that it showed.
  static void ShowInterTimeInterval(InterstitialReason reason, Action complete);
  static void ShowInter(InterstitialReason reason, Action complete);

  // Both move the counters of the reason's rule.
  static bool CanShowInter(InterstitialReason reason);
  static void InterNotAvailable(InterstitialReason reason);
};

}  // namespace lookwell
