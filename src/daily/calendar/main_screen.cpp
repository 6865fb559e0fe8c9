/*
 * Turns taps on the calendar's widgets into events and loads no level itself. The events live in
 * process state, so they can be subscribed to before a calendar screen exists and outlast each
 * one. Picking a month in the calendar view sets _completedMonth, and Play reads it later to
 * choose between the bonus level and a day's stage. When the month's content is not there yet,
 * Play waits for it before raising anything.
 */
#include "daily/calendar/main_screen.h"

#include "analytics/user_agent/user_agent_service.h"
#include "daily/calendar/calendar_view.h"
#include "daily/calendar/month_progressbar.h"
#include "daily/daily_analytics.h"
#include "daily/daily_challenge_manager.h"
#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "foundation/container/project_context.h"
#include "localization/texts.h"
#include "ui/popups/popup_manager.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

struct CalendarEvents {
  Event<DailyLevel> levelChoosed;
  Event<BonusLevelData> bonusLevelChoosed;
  Event<> openStorageClicked;
  Event<> exit;
};

CalendarEvents& Events() { return ProcessState<CalendarEvents>(); }

DailyChallengeData& Progress() { return DailyChallengeManager::Data(); }

// A selected Year of 0 counts as no selection, and today's date from Config takes its place.
DailyLevelViewData SelectedDayOrToday() {
  const DailyLevel selected = DailyChallengeManager::DailyLevelSelected();
  return selected.Year != 0 ? Progress().GetDailyLevel(selected)
                            : Progress().GetDailyLevel(Config::CurrentDate());
}

}  // namespace

Event<DailyLevel>& MainScreen::LevelChoosed() { return Events().levelChoosed; }

Event<BonusLevelData>& MainScreen::BonusLevelChoosed() { return Events().bonusLevelChoosed; }

Event<>& MainScreen::OpenStorageClicked() { return Events().openStorageClicked; }

Event<>& MainScreen::Exit() { return Events().exit; }

void MainScreen::OnCreate() {
  ScreenView::OnCreate();
  _buttonHome->Clicked.Subscribe(*this, ButtonHomeOnClick);
  _buttonInfo->Clicked.Subscribe(*this, [this] { ButtonInfoOnClick(); });
  _buttonPlay->Clicked.Subscribe(*this, [this] { ButtonPlayOnClick(); });
  CalendarView->MonthSelected.Subscribe(
      *this, [this](MonthSelectedEventArgs args) { CalendarViewOnMonthSelected(args); });
  _monthProgressbar->OnClickOpenStorage.Subscribe(*this, [this] { OnClickOpenStorage(); });
  popupManager->OnBackClick.Subscribe(*this, [this] { PopupManager_OnBackClick(); });
  // The service is optional: without it the screen is created all the same and no identifier is
  // written.
  if (auto* userAgent = ProjectContext::GetInstance<UserAgentService>()) {
    userAgent->WriteAdvertisingIdentifier();
  }
}

void MainScreen::OnOpen() {
  ScreenView::OnOpen();
  if (Progress().NeedShowWelcomePopup()) ButtonInfoOnClick();
  CalendarView->SetMonth(Data.Year, Data.Month, Data.Day, /*completed=*/false);
  DailyAnalytics::CustomEvent("DailyChallengeMainScreen");
}

void MainScreen::ButtonInfoOnClick() {
  popupManager->ShowById(PopupManager::ActualPopup::WelcomePopup);
}

Task<> MainScreen::ButtonPlayOnClick() {
  // Switched off before anything else, so a second tap cannot begin another wait while this
  // coroutine is suspended.
  _buttonPlay->SetInteractable(false);
  const DailyLevelViewData day = SelectedDayOrToday();
  const DailyLevel level = DailyChallengeManager::StageToPlay(day);
  const YearAndMonth month(day.Year, day.Month);
  // Passes on the stage count the day already has: pressing Play marks a start, not a finished
  // stage.
  Progress().SetDailyLevelProgress(day.Year, day.Month, day.Day, day.CompletedStages,
                                   /*isStarted=*/true);

  if (_completedMonth) {
    BonusLevelChoosed().Raise(Progress().GetBonusLevel(CalendarView->SelectedMonthDateTime()));
  } else if (DailyChallengeManager::IsMonthLoaded(month)) {
    LevelChoosed().Raise(level);
  } else {
    // Runs when the month has arrived. A completed wait leaves its curtain up, so this takes it
    // away before the level is raised.
    const Action start = [level] {
      TransitionScreen::DoHide();
      LevelChoosed().Raise(level);
    };
    const Task<bool> arrival = DailyChallengeManager::AwaitLoadingMonthConfig(*this, start, month);
    const bool hasArrived = co_await arrival;
    // A wait that timed out gives false, which makes Play usable for another try; after an arrival
    // it stays off, as the level is already starting.
    _buttonPlay->SetInteractable(!hasArrived);
  }
}

void MainScreen::PopupManager_OnBackClick() { popupManager->CloseAll(); }

void MainScreen::CalendarViewOnMonthSelected(MonthSelectedEventArgs args) {
  // Must be set before CheckOnBonusLevelAvailable runs, which reads it, as does the next press of
  // Play.
  _completedMonth = args.Completed();
  _textButtonPlay->SetText(_completedMonth ? Texts::Texts_playbonus() : Texts::Texts_play());
  CheckOnBonusLevelAvailable();
  _monthProgressbar->SetData(args.CompletedDays, args.TotalMonthDays,
                             Progress().GetBonusLevel(args.Year, args.Month));
}

void MainScreen::CheckOnBonusLevelAvailable() {
  if (_completedMonth && Progress().NeedShowFirstBonusWelcomePopup()) {
    popupManager->ShowById(PopupManager::ActualPopup::FirstBonusWelcomePopup);
  }
}

}  // namespace lookwell
