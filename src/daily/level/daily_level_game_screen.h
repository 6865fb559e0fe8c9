#pragma once

#include "daily/level/daily_level_screen_manager.h"
#include "play/screens/level_game_screen.h"

namespace lookwell {

// The screen on which a day's stage is played.
class DailyLevelGameScreen : public LevelGameScreen<DailyLevelScreenManager> {
 private:
  void OnCreate() override;
  void StartPlay(const LevelInfo& level) override;
};

}  // namespace lookwell
