#pragma once

#include "analytics/interstitial_reason.h"
#include "play/flow/level_flow.h"
#include "play/level_info.h"
#include "play/normal/game_controller.h"
#include "play/normal/normal_level_screen_manager.h"

namespace lookwell {

// The flow of the normal levels. Winning the saved level moves the save on to the next.
class NormalLevelManager
    : public LevelFlowOf<NormalLevelManager, NormalLevelScreenManager, GameController> {
 public:
  NormalLevelManager() : LevelFlowOf(InterstitialReason::AlwaysRestartNormal) {}

 private:
  void Wire() override;
  void OpenLoadingScreen() override;
  void LevelLoaded(LevelInfo level) override;
  void OnWin() override;
  void OnLoose() override;
  void OnExtraTime() override;
  void OnReplay() override;

  void GameController_ShowRateUs() const;
  static void CrossDailyPromoPopupScreen_ClickContinue();
};

}  // namespace lookwell
