/*
 * Gives the bonus result popups their own next button, which leads to the storage, and lets a win
 * turn the calendar to the day played. The win screen sets the popup's LevelData before the base
 * class opens it, and the calendar handler relies on that value later.
 */
#include "bonus/results/bonus_result_popups.h"

#include "bonus/classic/bonus_game_controller.h"
#include "daily/calendar/calendar_view.h"
#include "daily/calendar/day_view.h"
#include "daily/calendar/main_screen.h"
#include "daily/daily_challenge_manager.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/widgets/push_button.h"

namespace lookwell {

void BonusResultPopup::EnableNextBtn(int starsCount) {
  nextButton->Object().SetActive(starsCount == BonusGameController::kCopyCount);
}

void BonusResultPopup::NextButtonOnClick() {
  DailyChallengeManager::OpenBonusStorage(/*withTutorial=*/true);
}

void BonusWinPopup::OnScreenManagerLoaded(ScreenManager& calendarScene) {
  // Unsubscribing makes this a single answer, so later loads of the calendar keep their own month.
  ScreenManager::Loaded().Unsubscribe(*this);
  CalendarView& calendar = *calendarScene.MainScreen->CalendarView;
  DayView* day = calendar.GetDayView(LevelData);
  Log::Info("notNull: {}", day ? "True" : "False");
  // The calendar may have no view for that day; its month is set all the same.
  if (day) day->SetData(LevelData);
  calendar.SetMonth(LevelData.Year, LevelData.Month, LevelData.Day, /*completed=*/true);
}

void BonusWinPopup::HomeButtonOnClick() {
  MainScreen::ButtonHomeOnClick();
  ClickHome.Raise();
}

void BonusWinPopupScreen::OnOpen() {
  popup->LevelData = DataController::Instance()->LevelData;
  LevelResultScreen::OnOpen();
}

}  // namespace lookwell
