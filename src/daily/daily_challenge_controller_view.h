#pragma once

#include "daily/level_choices.h"
#include "engine/core/event.h"

namespace lookwell {

// Turns the player's choice of a stage or a bonus month into a running level, and leads back out.
// The bonus flows lie above it, and connect their own events to its handlers.
class DailyChallengeControllerView {
 public:
  enum class ScreenAfterBonusType { Calendar = 0, Storage = 1 };

  // Bonus levels have had a ZoomIt picture since then.
  static constexpr int kFirstZoomItYear = 2023;

  // A start hook.
  static void Init();

  // Where the player was when the last bonus level was chosen.
  static ScreenAfterBonusType ScreenAfterBonus();
  static DailyLevel LastDailyLevelChossed();
  // The month whose bonus scene is about to load, raised before that scene is built.
  static Event<BonusLevelData>& BonusLevelSelected();

  static void OpenResultScreen();

  static void OnDailyLevelChoosed(const DailyLevelChossedEventArgs& args);
  static void OnBonusLevelChossed(const BonusLevelChossedEventArgs& args);
  // Both cost a rewarded video.
  static void BonusLevelReplyClicked(const BonusLevelChossedEventArgs& args);
  static void BonusLevelStorageClicked(const BonusLevelChossedEventArgs& args);
  // Makes a choice in the storage for which the player has just watched a video. It must not ask
  // for another, since none is ready that soon and the first would have bought nothing.
  static void ChoosePaid(const Action& choose);
  static void OnBonusCompleteContinue();
  static void OnExit();

 private:
  static void CalendarScreenOpened();
  static void StorageScreenOpened();
};

}  // namespace lookwell
