#pragma once

#include "bonus/month_level_flow.h"
#include "bonus/zoom_it/zoom_it_level_game_controller.h"
#include "bonus/zoom_it/zoom_it_screen_manager.h"

namespace lookwell {

// The flow of the ZoomIt level, which has no countdown and cannot be lost.
class ZoomItLevelManager
    : public MonthLevelFlow<ZoomItLevelManager, ZoomItScreenManager, ZoomItLevelGameController> {
 public:
  // A start hook.
  static void Init();

  // The next visit, or this one, starts with every item unfound.
  static bool IsReplay() { return Instance().isReplay; }
  static void SetIsReplay(bool replays) { Instance().isReplay = replays; }

 private:
  void Wire() override;
  void OpenLoadingScreen() override;
  void LevelLoaded(LevelInfo level) override;
  void OnWin() override;
  void OnExit() override { Exit().Raise(); }

  bool isReplay = false;
};

}  // namespace lookwell
