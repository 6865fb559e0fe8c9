#pragma once

#include "daily/level/daily_level_screen_manager.h"
#include "daily/level/daily_result_popup.h"
#include "play/screens/level_result_screen.h"

namespace lookwell {

// The view of a stage whose time has run out.
class DailyLoosePopup : public DailyResultPopup {};

class DailyLoosePopupScreen
    : public LevelResultScreen<DailyLoosePopupScreen, DailyLevelScreenManager, DailyLoosePopup> {};

}  // namespace lookwell
