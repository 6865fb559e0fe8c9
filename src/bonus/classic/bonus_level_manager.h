#pragma once

#include "bonus/classic/bonus_game_controller.h"
#include "bonus/classic/bonus_level_screen_manager.h"
#include "bonus/month_level_flow.h"

namespace lookwell {

// The flow of the classic bonus level. However it ends, the month keeps its best result.
class BonusLevelManager
    : public MonthLevelFlow<BonusLevelManager, BonusLevelScreenManager, BonusGameController> {
 public:
  // A start hook.
  static void Init();

 private:
  void Wire() override;
  void OpenLoadingScreen() override;
  void LevelLoaded(LevelInfo level) override;
  void OnTimerOver() override;
  void OnWin() override;
  void OnLoose() override;
  void OnExtraTime() override;
  void OnExit() override;

  void LoadingScreenOnLoaded(LevelInfo level);
  void LaunchGame();
  void OnItemFound();
  void OnStripEnd();
  void ReportEnd();
};

}  // namespace lookwell
