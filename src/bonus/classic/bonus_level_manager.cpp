/*
 * Carries a classic bonus level from loading to its result by answering the events of its screens
 * and controllers. Init makes the connections that last as long as the process, and Wire those
 * that last for a visit. The loading screen gives way to the game screen with the countdown over
 * it, whose end starts both play and the strip. The level is lost when the time or the strip runs
 * out, both through OnLoose, and won through the base class's AllHiddenFound. Either end opens its
 * popup and then goes through ReportEnd.
 */
#include "bonus/classic/bonus_level_manager.h"

#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "bonus/classic/bonus_level_game_controller.h"
#include "bonus/classic/bonus_level_game_screen.h"
#include "bonus/classic/bonus_level_launch_screen.h"
#include "bonus/classic/bonus_level_loading_screen.h"
#include "bonus/results/bonus_result_popups.h"
#include "bonus/spare/bonus_level_complete_screen.h"
#include "daily/daily_challenge_controller_view.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "ui/native/android_native_ui.h"
#include "ui/popups/popup_manager.h"

namespace lookwell {

void BonusLevelManager::Init() {
  MonthLevelFlow::Init();
  // With false, this flow answers picks and replays only for months before the first zoom-it year.
  Instance().Connect(/*takesZoomItYears=*/false);
  BonusLevelGameController::LoadMainSceneEvent().Subscribe(Lifetime::Process(),
                                                           [] { Instance().OnExit(); });
  BonusLevelCompleteScreen::ContinueOnClick().Subscribe(
      Lifetime::Process(), DailyChallengeControllerView::OnBonusCompleteContinue);
  // Hands over a function, not a value, so the month is read anew at each call.
  AnalyticsEvents::ConnectSelectedBonusMonth([] { return SelectedBonusLevel().Month; });
}

void BonusLevelManager::Wire() {
  WireLoading(BonusLevelLoadingScreen::Events());
  WirePlay(BonusGameController::Events(), BonusLevelGameScreen::PauseClick());
  WireResult(BonusLoosePopupScreen::Events());
  WireResult(BonusWinPopupScreen::Events());
  BonusLevelLaunchScreen::CountComplete().Subscribe(visit, [this] { LaunchGame(); });
  BonusGameController::ItemFound().Subscribe(visit,
                                             [this](HiddenItemController&) { OnItemFound(); });
  ScreenManager()->levelGameController->EndReached.Subscribe(visit, [this] { OnStripEnd(); });
}

void BonusLevelManager::OpenLoadingScreen() {
  Log::Info("OpenLoadingScreen");
  DataController::Data().isStartBonusLevel = true;
  ScreenManager()->LoadingScreen->Open({GetBonusLevelIndex()});
  if (currentNameMonth.empty()) NameMonth(selectedBonusLevel);
  AnalyticsEvents::BonusLevelStarted(currentNameMonth);
}

void BonusLevelManager::LevelLoaded(LevelInfo level) {
  LoadingScreenOnLoaded(std::move(level));
  Log::Info("LEVEL LOADED!!!");
  AnalyticsEvents::EventStartLevel();
}

void BonusLevelManager::LoadingScreenOnLoaded(LevelInfo level) {
  Log::Info("!!!LOAIDNGSCREENONLOADED!!!");
  ScreenManager()->LoadingScreen->Close();
  // The game screen only builds the level here; the launch screen opened next counts down and so
  // sets off LaunchGame.
  ScreenManager()->GameScreen->Open({std::move(level)});
  ScreenManager()->LaunchScreen->Open();
  UMAdsController::instance()->ShowBanner();
}

void BonusLevelManager::LaunchGame() {
  Log::Info("!!!LAUNCH GAME!!!");
  ScreenManager()->LaunchScreen->Close();
  controller->RunGame();
  ScreenManager()->levelGameController->StartGame();
  // The game can be paused while the countdown shows its 0.
  if (controller->popupManager->actualPopup == PopupManager::ActualPopup::PausePopup)
    controller->PauseGame(false);
}

void BonusLevelManager::OnItemFound() {
  // Only the find that completes the level brings up the rating dialog.
  if (controller->FoundAmount() == controller->ItemsToFind())
    NativeUIManager::Instance().ShowRateUsDialog();
}

// A level whose last copy is found is over at once, so the time never runs out on a won one.
void BonusLevelManager::OnTimerOver() {
  TimeOver().Raise();
  OnLoose();
}

void BonusLevelManager::OnStripEnd() {
  // Only a loss by the strip sends this event; the one in ReportEnd follows for every ending.
  AnalyticsEvents::EventEndBonusLevel(selectedBonusLevel.Month, controller->FoundAmount());
  OnLoose();
}

// Records no progress itself, because AllHiddenFound has done so just before calling it.
void BonusLevelManager::OnWin() {
  ScreenManager()->BonusWinPopupScreen->Open(Result());
  ReportEnd();
}

void BonusLevelManager::OnLoose() {
  // Losing by time and losing by the strip both come through here, so a partial result is recorded
  // for either.
  RecordProgress(controller->FoundAmount());
  Log::Info("OnLoose");
  ScreenManager()->BonusLoosePopupScreen->Open(Result());
  ReportEnd();
  Loose().Raise();
}

void BonusLevelManager::ReportEnd() {
  AnalyticsEvents::BonusLevelCompleted(currentNameMonth, controller->FoundAmount());
  BonusGameController::StateChanged().Raise(false);
}

void BonusLevelManager::OnExtraTime() {
  // The strip goes back before the popup closes, so play does not resume with it still at its end.
  ScreenManager()->levelGameController->MoveContainerAfterRW();
  ScreenManager()->BonusLoosePopupScreen->Close();
}

void BonusLevelManager::OnExit() {
  Exit().Raise();
  UMAdsController::instance()->HideBanner();
}

}  // namespace lookwell
