#pragma once

#include "daily/level/daily_game_controller.h"
#include "play/hints/ab_blink_indicator.h"
#include "play/views/level_view.h"
#include "play/views/progress_bar_view.h"
#include "play/views/text_level_number.h"

namespace lookwell {

// Counts the items of the stage, however many it has.
class DailyProgressBarView : public ProgressBarView {
 private:
  int ItemCount() const override { return DailyGameController::gameItemsCount(); }
};

// These behave as a normal level's do.
class DailyLevelView : public LevelView {};
class DailyAbBlinkIndicator : public AbBlinkIndicator {};
class DailyTextLevelNumber : public TextLevelNumber {};

}  // namespace lookwell
