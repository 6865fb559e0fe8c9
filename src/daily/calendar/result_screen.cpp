/*
 * Shows the stars of a won stage and saves that progress when the player leaves by either button,
 * not when the screen opens. Continue raises the next stage while the day has one left. After the
 * last stage it reopens the calendar, with either the month's bonus offer or the finished day on
 * it.
 */
#include "daily/calendar/result_screen.h"

#include "daily/calendar/calendar_view.h"
#include "daily/calendar/main_screen.h"
#include "daily/calendar/month_complete_screen.h"
#include "daily/daily_challenge_manager.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"

namespace lookwell {
namespace {

struct ResultScreenEvents {
  Event<DailyLevel> levelChoosed;
};

}  // namespace

Event<DailyLevel>& ResultScreen::LevelChoosed() {
  return ProcessState<ResultScreenEvents>().levelChoosed;
}

void ResultScreen::OnCreate() {
  ScreenView::OnCreate();
  _buttonHome->Clicked.Subscribe(*this, [this] { ButtonGoToMainScreen(); });
  _buttonContinue->Clicked.Subscribe(*this, [this] { ButtonContinueOnClick(); });
}

void ResultScreen::OnOpen() {
  // Picked before the base class opens the screen, so a count outside 1 to 3 throws while it is
  // still closed.
  _imageRibbonStars->SetSprite(Ribbon());
  ScreenView::OnOpen();
}

const Sprite& ResultScreen::Ribbon() const {
  switch (Data.InfoModel.CompletedStages) {
    case 1: return _spriteRibbonStar1;
    case 2: return _spriteRibbonStar2;
    case 3: return _spriteRibbonStar3;
    default: throw std::out_of_range("[DailyChallenge.ResultScreen] Unsupported star count.");
  }
}

void ResultScreen::ButtonGoToMainScreen() {
  DailyChallengeManager::Data().SetDailyLevelProgress(Data);
  MainScreen::ButtonHomeOnClick();
}

void ResultScreen::ButtonContinueOnClick() {
  const int stage = Data.InfoModel.CompletedStages;
  Log::Info("Stage: {} stages count: {}", stage, Config::LevelStages());
  // Saved before GetBonusLevel is asked below, because this very day may be the one that finishes
  // the month.
  DailyChallengeManager::Data().SetDailyLevelProgress(Data);
  if (stage < Config::LevelStages()) return LevelChoosed().Raise(Data.GetNextStage());

  MainScreen& calendar = *ScreenManager->MainScreen;
  // Opened ahead of both branches: the bonus offer lies over the calendar, and the finished day is
  // shown in it.
  calendar.Open(OpenMainScreenForResult(Data));
  const BonusLevelData bonus = DailyChallengeManager::Data().GetBonusLevel(Data.Year, Data.Month);
  if (bonus.Available) {
    ScreenManager->MonthCompleteScreen->Open(bonus);
  } else {
    calendar.CalendarView->ShowFinishedDay(Data);
  }
  Close();
}

}  // namespace lookwell
