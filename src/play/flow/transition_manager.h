#pragma once

#include "analytics/interstitial_reason.h"
#include "engine/core/event.h"

namespace lookwell {

// The ways into a level: the curtain, perhaps an interstitial, then the game mode's scene, whose
// loading screen lifts the curtain again.
class TransitionManager {
 public:
  static constexpr int SkipFramesOnLoad = 2;

  static void OpenNextLevel() { RestartCurrentLevel(InterstitialReason::StartNormal); }
  static void OpenLevelFromMain() { OpenNextLevel(); }
  static void RestartCurrentLevel(InterstitialReason reason);
  // Only the curtain; the rest is up to the callback.
  static void OpenBonusLevel(Action open);
};

}  // namespace lookwell
