#pragma once

#include "play/normal/normal_level_screen_manager.h"
#include "play/screens/level_game_screen.h"

namespace lookwell {

// The screen on which a normal level is played.
class NormalLevelGameScreen : public LevelGameScreen<NormalLevelScreenManager> {
 private:
  void OnCreate() override;
  void ButtonHintOnClick() override;
};

}  // namespace lookwell
