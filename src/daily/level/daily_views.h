#pragma once

#include "daily/level/daily_game_controller.h"
#include "play/hints/ab_blink_indicator.h"
#include "play/views/level_view.h"
#include "play/views/text_level_number.h"

namespace lookwell {

class DailyProgressBarView : public WholePictureBarView<DailyGameController> {};

// These behave as a normal level's do.
class DailyLevelView : public LevelView {};
class DailyAbBlinkIndicator : public AbBlinkIndicator {};
class DailyTextLevelNumber : public TextLevelNumber {};

}  // namespace lookwell
