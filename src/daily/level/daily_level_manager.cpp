/*
 * Steers a day's stage from loading through play to the win or loose popup, by answering events
 * that the screens and the controller raise. Wire makes the subscriptions under one lifetime, and
 * the handlers then open and close screens on the scene's root. The handlers for the
 * month-complete screen take the day from the data controller at the moment of the click, so its
 * LevelData has to stay on the day in play.
 */
#include "daily/level/daily_level_manager.h"

#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "daily/daily_challenge_manager.h"
#include "daily/level/daily_level_game_screen.h"
#include "daily/level/daily_level_loading_screen.h"
#include "daily/level/daily_loose_popup.h"
#include "daily/level/daily_month_complete_screen.h"
#include "daily/level/daily_win_popup.h"
#include "data/save/data_controller.h"
#include "play/flow/level_controller.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {

void DailyLevelManager::Wire() {
  WireLoading(DailyLevelLoadingScreen::Events());
  WirePlay(DailyGameController::Events(), DailyLevelGameScreen::PauseClick());
  WireMissClickPopup();
  WireResult(DailyLoosePopupScreen::Events());
  WireResult(DailyWinPopupScreen::Events());
  DailyGameController::ShowRateUs().Subscribe(visit, DailyGameController_ShowRateUs);
  DailyWinPopupScreen::ClicDailyMonthCopmleteScreen().Subscribe(
      visit, DailyWinPopupScreen_ClicDailyMonthCopmleteScreen);
  DailyMonthCompleteScreen::ClickHome().Subscribe(visit, [this] { OnExit(); });
  DailyMonthCompleteScreen::ClickPlay().Subscribe(visit, DailyMonthCompleteScreen_ClickPlay);
}

void DailyLevelManager::OpenLoadingScreen() {
  ScreenManager()->LoadingScreen->Open({currentLevel});
}

// The banner goes up with the game screen. OnWin takes it down, and OnExtraTime puts it up again.
void DailyLevelManager::LevelLoaded(LevelInfo level) {
  ScreenManager()->LoadingScreen->Close();
  ScreenManager()->GameScreen->Open({std::move(level)});
  UMAdsController::instance()->ShowBanner();
  AnalyticsEvents::EventStartDaily();
}

void DailyLevelManager::OnWin() {
  ScreenManager()->DailyWinPopupScreen->Open(Result());
  UMAdsController::instance()->HideBanner();
  AnalyticsEvents::EventCompleteDaily();
}

void DailyLevelManager::OnLoose() {
  ScreenManager()->DailyLoosePopupScreen->Open(Result());
  Loose().Raise();
}

// The win popup can offer extra seconds too, when items are missing, so both popups are closed
// before play goes on.
void DailyLevelManager::OnExtraTime() {
  UMAdsController::instance()->ShowBanner();
  ScreenManager()->DailyLoosePopupScreen->Close();
  ScreenManager()->DailyWinPopupScreen->Close();
  AnalyticsEvents::EventRewardedDailyAdditTime();
  AnalyticsEvents::EventRewardedDailyAdditTime_N();
}

// The shared flow takes its step first; the win popup is closed here only when the level
// controller reports the last level.
void DailyLevelManager::OnNext() {
  LevelFlow::OnNext();
  if (LevelController::Instance().isLastLevel()) ScreenManager()->DailyWinPopupScreen->Close();
}

void DailyLevelManager::DailyGameController_ShowRateUs() {
  NativeUIManager::Instance().ShowRateUsDialog();
}

// The total is the length of the month, such as 29 for February 2024. The completed days come from
// the stored progress, which the win popup updates before it raises this event.
void DailyLevelManager::DailyWinPopupScreen_ClicDailyMonthCopmleteScreen() {
  const DailyLevel& day = DataController::Instance()->LevelData;
  const int days = DateTime::DaysInMonth(day.Year, day.Month);
  ScreenManager()->DailyMonthCompleteScreen->Open(
      {days, DailyChallengeManager::GetCompletedLevelForMonth(day.Year, day.Month, days)});
}

// Only the month of the day in play matters here. LevelNumber is not given, so it keeps its
// default of 0.
void DailyLevelManager::DailyMonthCompleteScreen_ClickPlay() {
  const DailyLevel& day = DataController::Instance()->LevelData;
  BonusLevelChossed().Raise({DailyChallengeManager::Data().GetBonusLevel(day.Year, day.Month)});
}

}  // namespace lookwell
