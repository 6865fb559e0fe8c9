/*
 * Leads a visit from the loading screen to the picture and on to the win popup, wiring the events
 * of each to the flow. Whether the picture starts afresh is a flag in the single instance, set by
 * events from other screens and read when the items are built, so it has to be right before the
 * level loads.
 */
#include "bonus/zoom_it/zoom_it_level_manager.h"

#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "bonus/results/bonus_result_popups.h"
#include "bonus/zoom_it/zoom_it_level_loading_screen.h"
#include "bonus/zoom_it/zoom_it_level_screen.h"
#include "daily/daily_challenge_manager.h"
#include "daily/storage/storage_active_month_view.h"
#include "engine/core/log.h"
#include "play/popups/miss_click_popup.h"

namespace lookwell {

void ZoomItLevelManager::Init() {
  MonthLevelFlow::Init();
  Instance().Connect(/*takesZoomItYears=*/true);

  // A replay that was asked for but never played must not cost a later visit its progress.
  const Lifetime& process = Lifetime::Process();
  StorageActiveMonthView::ReplayChosen().Subscribe(process, SetIsReplay);
  DailyChallengeManager::BonusLevelChossed().Subscribe(process,
                                                       [](const auto&) { SetIsReplay(false); });
  UnLoaded().Subscribe(process, [] { SetIsReplay(false); });
}

void ZoomItLevelManager::Wire() {
  WireLoading(ZoomItLevelLoadingScreen::Events());
  WirePlay(ZoomItLevelGameController::Events(), ZoomItLevelScreen::PauseClick());
  WireResult(BonusWinPopupScreen::Events());
  // Bound to the visit, so the popup does not go on calling a controller after the visit has
  // ended.
  MissClickPopup::OnUseHint().Subscribe(visit, [this] { controller->UseHint(); });
}

void ZoomItLevelManager::OpenLoadingScreen() {
  // Only ever raises the flag: a false replayLevel leaves a replay that was chosen beforehand in
  // force.
  if (replayLevel) SetIsReplay(true);
  ScreenManager()->LoadingScreen->Open({GetBonusLevelIndex()});
  AnalyticsEvents::BonusLevelStarted(currentNameMonth);
}

void ZoomItLevelManager::LevelLoaded(LevelInfo level) {
  Log::Info("!!!LOAIDNGSCREENONLOADED!!!");
  ScreenManager()->LoadingScreen->Close();
  ScreenManager()->GameScreen->Open({std::move(level)});
}

void ZoomItLevelManager::OnWin() {
  ScreenManager()->BonusWinPopupScreen->Open(Result());
  AnalyticsEvents::BonusLevelCompleted(currentNameMonth, controller->FoundAmount());
  UMAdsController::instance()->HideBanner();
}

}  // namespace lookwell
