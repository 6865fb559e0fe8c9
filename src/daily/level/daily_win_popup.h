#pragma once

#include "daily/level/daily_level_screen_manager.h"
#include "daily/level/daily_result_popup.h"
#include "data/daily/daily_level.h"
#include "play/screens/level_result_screen.h"

namespace lookwell {

class ProgressBarView;

// The view of a won stage. Its Next leads to the day's next stage, to the month-complete screen
// when the month is done, or else to the calendar.
class DailyWinPopup : public DailyResultPopup {
 public:
  // Fades in.
  void SetParams(int level, int found, int from) override;
  // Next for a stage found in full, extra seconds for any other.
  void EnableNextBtn(int found);
  void PlayStars();
  void ResetStars();

  // The day and the stage just won.
  DailyLevel LevelData;
  Handle<ProgressBarView> _dailyProgressBarView;

  Event<> OpenDailyMonthCopmleteScreen;

 private:
  void OnStart() override;
  void HomeButtonOnClick() override;
  void NextButtonOnClick() override;
};

// Records the stage as soon as it opens.
class DailyWinPopupScreen
    : public LevelResultScreen<DailyWinPopupScreen, DailyLevelScreenManager, DailyWinPopup> {
 public:
  static Event<>& ClicDailyMonthCopmleteScreen();
  static void Popup_OpenDailyMonthCopmleteScreen() { ClicDailyMonthCopmleteScreen().Raise(); }

 private:
  std::vector<Click> ForwardedClicks() const override {
    return {&ResultEvents::ClickReplay, &ResultEvents::ClickMore};
  }
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override { popup->ResetStars(); }
};

}  // namespace lookwell
