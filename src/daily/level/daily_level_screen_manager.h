#pragma once

#include <variant>

#include "play/screens/level_screen_manager.h"
#include "ui/views/screen_view.h"

namespace lookwell {

class DailyLevelGameScreen;
class DailyLevelLoadingScreen;
class DailyLoosePopupScreen;
class DailyMonthCompleteScreen;
class DailyWinPopupScreen;

// The root of the scene in which one stage of a day is played, with its screens.
class DailyLevelScreenManager : public LevelScreenManagerOf<DailyLevelScreenManager> {
 public:
  static constexpr char kScreenName[] = "DailyLevelScreen";

  Handle<DailyLevelLoadingScreen> LoadingScreen;
  Handle<DailyLevelGameScreen> GameScreen;
  Handle<lookwell::DailyLoosePopupScreen> DailyLoosePopupScreen;
  Handle<lookwell::DailyWinPopupScreen> DailyWinPopupScreen;
  Handle<lookwell::DailyMonthCompleteScreen> DailyMonthCompleteScreen;
};

template <class Intent = std::monostate>
using DailyLevelScreenView = ScreenView<DailyLevelScreenManager, Intent>;

}  // namespace lookwell
