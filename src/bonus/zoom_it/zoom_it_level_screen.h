#pragma once

#include "bonus/zoom_it/zoom_it_screen_manager.h"
#include "play/screens/level_game_screen.h"

namespace lookwell {

// The screen on which a ZoomIt picture is played.
class ZoomItLevelScreen : public LevelGameScreen<ZoomItScreenManager> {};

}  // namespace lookwell
