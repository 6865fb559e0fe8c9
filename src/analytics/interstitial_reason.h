#pragma once

#include <string>

namespace lookwell {

// Why an interstitial is asked for. It selects the pacing rule, and is reported by name.
enum class InterstitialReason {
  Undefined = 0,
  StartNormal,
  RestartNormal,
  StartBonus,
  CompletedDailyStage,
  StartDaily,
  RestartDaily,
  EndDaily,
  AppLaunch,
  StartEvent,
  RestartEvent,
  Always,
  AlwaysRestartDaily,
  AlwaysRestartNormal,
  AllFoundItems,
  AllFoundItemsDaily,
};

std::string ToString(InterstitialReason reason);

}  // namespace lookwell
