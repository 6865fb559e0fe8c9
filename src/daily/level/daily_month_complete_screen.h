#pragma once

#include "daily/level/daily_level_screen_manager.h"

namespace lookwell {

class PushButton;

struct MonthCompleteIntent {
  int countDaysInCurrentMonth = 0;
  int countCompletedDaysInCurrentMonth = 0;
};

// Follows the win that finishes a month, and offers its bonus level.
class DailyMonthCompleteScreen : public DailyLevelScreenView<MonthCompleteIntent> {
 public:
  using OpenIntent = MonthCompleteIntent;

  static Event<>& ClickHome();
  static Event<>& ClickPlay();

  Handle<PushButton> homeBtn;
  Handle<PushButton> playBtn;

 private:
  void OnCreate() override;
  static void OnHomeClick() { ClickHome().Raise(); }
  static void OnPlayBtnClick() { ClickPlay().Raise(); }
};

}  // namespace lookwell
