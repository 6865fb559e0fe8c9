/*
 * Reports game events to the analytics receivers. Each event first checks the state that
 * AnalyticsEvents gives, and sends nothing when the check fails. What passes goes to the backend,
 * to the second SDK or to both.
 */
#include <fmt/core.h>

#include "analytics/analytics_events.h"
#include "analytics/event_receivers.h"

namespace lookwell {
namespace {

using namespace EventReceivers;

bool IsAvailableInNormal() {
  return AnalyticsEvents::IsAvailable() && AnalyticsEvents::IsNormalLevel();
}

// Checks the connection itself rather than IsAvailable, and takes daily levels as well as normal
// ones.
void SendFreeze(const char* name) {
  if (!AnalyticsEvents::isInternetConnection()) return;
  if (!AnalyticsEvents::IsNormalLevel() && !AnalyticsEvents::IsDailyLevel()) return;
  ToSecondSdk(name, {{"Level", AnalyticsEvents::LevelParam()}});
}

}  // namespace

void AnalyticsEvents::EventGameOver() {
  if (!IsAvailableInNormal()) return;
  // The current level does not count as passed: a CurrentLevel of 8 is reported as 7.
  const EventParameters param{{"PassedLevels", CurrentLevel() - 1}};
  ToSecondSdk("GameOver", param);
  ToBackend("GameOver", param);
}

void AnalyticsEvents::EventTutorialLog(int step) {
  if (!IsAvailableInNormal()) return;
  // The step is part of the key, spelled differently for each receiver: step 3 is "Step_3" here
  // and "Step 3" below.
  ToBackend("Tutorial", {{fmt::format("Step_{}", step), "Done"}});
  ToSecondSdk("Tutorial", {{fmt::format("Step {}", step), "Done"}});
}

void AnalyticsEvents::EventCompleteMonth(int month) {
  if (IsAvailable()) ToAll("ChallengeWin", {{"Month", month}}, {{"Month ", month}});
}

void AnalyticsEvents::EventStartBonusLevel(int month) {
  if (IsAvailable() && IsBonusLevel()) ToAll("BonusMonth", {{"Month", month}}, {{"Month ", month}});
}

void AnalyticsEvents::EventFreeze() { SendFreeze("Freeze"); }

void AnalyticsEvents::EventRewardedFreeze() { SendFreeze("RewardedFreeze"); }

void AnalyticsEvents::EventStartLevelFromArray(int level) {
  // The level goes into the event's name, not into a parameter: 12 gives "Level_12_started".
  if (IsAvailableInNormal()) ToBackend(fmt::format("Level_{}_started", level));
}

void AnalyticsEvents::EventEndLevelFromArray(int level) {
  if (IsAvailableInNormal()) ToBackend(fmt::format("Level_{}_completed", level));
}

void AnalyticsEvents::EventShopOpened() {
  if (IsAvailable()) ToBackend("storeview");
}

void AnalyticsEvents::EventSession_Started_N() {
  // Advance is called only once IsAvailable has passed, so a call that fails the check does not
  // move Session on.
  if (IsAvailable()) MilestoneToAll("Session_Started_{0}", Session.Advance());
}

}  // namespace lookwell
