#pragma once

#include "bonus/classic/bonus_level_screen_manager.h"
#include "engine/core/log.h"
#include "play/screens/level_game_screen.h"

namespace lookwell {

// The screen on which a classic bonus level is played. Opening it only builds the level, which runs
// once the launch screen has counted down.
class BonusLevelGameScreen : public LevelGameScreen<BonusLevelScreenManager> {
 public:
  using BonusLevelGameIntent = std::monostate;

 private:
  void StartPlay(const LevelInfo& level) override {
    Log::Info("BonusLevelGameScreen OnOpen");
    controller->Init(level);
  }
};

}  // namespace lookwell
