/*
 * Records a won stage and decides where Next leads. When the screen opens, it copies the level
 * from the data controller into the popup, stores its progress, lets the base fill in the popup
 * and then starts the count-up. Next works on that same copy, and raises an event for the next
 * stage or the month-complete screen, or else has the calendar scene opened and waits for its
 * root.
 */
#include "daily/level/daily_win_popup.h"

#include "daily/calendar/calendar_view.h"
#include "daily/calendar/day_view.h"
#include "daily/calendar/main_screen.h"
#include "daily/calendar/result_screen.h"
#include "daily/daily_challenge_manager.h"
#include "daily/level/daily_game_controller.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/widgets/push_button.h"
#include "play/views/progress_bar_view.h"

namespace lookwell {
namespace {

constexpr float kCountUpSeconds = 1;
constexpr float kCountUpSteps = 15;

struct WinState {
  Event<> clicDailyMonthCopmleteScreen;
  // Owns the wait for the calendar scene, which outlasts the popup.
  Lifetime calendarWait;
};

// Subscribes before the scene is asked for, so that its loading is not missed. The wait is renewed
// first, so that one left by an earlier call does not also show its day.
void ReturnToCalendar(DailyLevel day) {
  Lifetime& wait = ProcessState<WinState>().calendarWait;
  wait.Renew();
  ScreenManager::Loaded().Subscribe(wait, [&wait, day](ScreenManager& root) {
    wait.Renew();
    CalendarView& calendar = *root.MainScreen->CalendarView;
    Log::Info("notNull: {}", calendar.GetDayView(day) ? "True" : "False");
    calendar.ShowFinishedDay(day);
  });
  // OpenMainScreen is told to refuse while today's month is not registered, so the registration
  // has to come first.
  DailyChallengeManager::RegisterCurrentMonth();
  DailyChallengeManager::OpenMainScreen(OpenMainScreenForResult(day), /*checkNewMonth=*/true);
}

}  // namespace

void DailyWinPopup::SetParams(int level, int found, int from) {
  AppearAnimation();
  DailyResultPopup::SetParams(level, found, from);
  EnableNextBtn(found);
}

// Measures against the picture built last. With 30 items, 30 found shows Next, while 29 shows the
// extra-seconds button in its place.
void DailyWinPopup::EnableNextBtn(int found) {
  const bool isAllFound = found == DailyGameController::gameItemsCount();
  nextButton->Object().SetActive(isAllFound);
  getSecondsButton->Object().SetActive(!isAllFound);
}

void DailyWinPopup::PlayStars() {
  Tween::Between(*this, 0.f, kCountUpSteps, kCountUpSeconds, [this](float step) {
    _dailyProgressBarView->UpdateCounter(static_cast<int>(step));
  });
}

void DailyWinPopup::ResetStars() {
  _dailyProgressBarView->Reset();
  HideAnimation();
}

void DailyWinPopup::OnStart() { _dailyProgressBarView->Init(); }

void DailyWinPopup::HomeButtonOnClick() {
  MainScreen::ButtonHomeOnClick();
  ClickHome.Raise();
}

// Relies on LevelData, which the screen fills in when it opens.
void DailyWinPopup::NextButtonOnClick() {
  const int stage = LevelData.InfoModel.CompletedStages;
  Log::Info("Stage: {} stages count: {}", stage, Config::LevelStages());
  DailyChallengeData& progress = DailyChallengeManager::Data();
  progress.SetDailyLevelProgress(LevelData);

  // If a day had three stages, 1 or 2 completed would lead to the next stage. At 3 the day is
  // finished, and the month's bonus level decides between the month-complete screen and the
  // calendar.
  if (stage < Config::LevelStages()) {
    ResultScreen::LevelChoosed().Raise(LevelData.GetNextStage());
  } else if (progress.GetBonusLevel(LevelData.Year, LevelData.Month).Available) {
    OpenDailyMonthCopmleteScreen.Raise();
  } else {
    ReturnToCalendar(LevelData);
  }
  // Raised on all three ways, after the way on has been chosen.
  ClickNext.Raise();
}

Event<>& DailyWinPopupScreen::ClicDailyMonthCopmleteScreen() {
  return ProcessState<WinState>().clicDailyMonthCopmleteScreen;
}

// Passes the popup's own event on to the static one, which the level manager can subscribe to
// without an instance.
void DailyWinPopupScreen::OnCreate() {
  LevelResultScreen::OnCreate();
  popup->OpenDailyMonthCopmleteScreen.Subscribe(*this, Popup_OpenDailyMonthCopmleteScreen);
}

void DailyWinPopupScreen::OnOpen() {
  // First, so that the popup's count of days includes this one.
  popup->LevelData = DataController::Instance()->LevelData;
  DailyChallengeData& progress = DailyChallengeManager::Data();
  progress.SetDailyLevelProgress(popup->LevelData);
  // Asks the stored progress whether the whole day is finished, so a day's earlier stages stamp no
  // star.
  if (progress.GetDailyLevel(popup->LevelData).Completed()) {
    DayView::StampStarWhenShown(popup->LevelData);
  }
  LevelResultScreen::OnOpen();
  popup->PlayStars();
}

}  // namespace lookwell
