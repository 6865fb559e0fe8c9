#pragma once

#include "daily/level/daily_game_controller.h"
#include "daily/level/daily_level_screen_manager.h"
#include "daily/level_choices.h"
#include "play/flow/level_flow.h"

namespace lookwell {

// The flow of a day's stage. It saves nothing itself: the win screen records the stage, and its
// popup chooses the way on.
class DailyLevelManager
    : public LevelFlowOf<DailyLevelManager, DailyLevelScreenManager, DailyGameController> {
 public:
  // Play on the month-complete screen.
  static Event<const BonusLevelChossedEventArgs&>& BonusLevelChossed() {
    return Instance().bonusLevelChossed;
  }

  DailyLevelManager() : LevelFlowOf(InterstitialReason::AlwaysRestartDaily) {}

 private:
  void Wire() override;
  void OpenLoadingScreen() override;
  void LevelLoaded(LevelInfo level) override;
  void OnWin() override;
  void OnLoose() override;
  void OnExtraTime() override;
  void OnNext() override;

  static void DailyGameController_ShowRateUs();
  static void DailyWinPopupScreen_ClicDailyMonthCopmleteScreen();
  static void DailyMonthCompleteScreen_ClickPlay();

  Event<const BonusLevelChossedEventArgs&> bonusLevelChossed;
};

}  // namespace lookwell
