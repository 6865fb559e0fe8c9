/*
 * Carries a normal level from loading through play to its result. Wire connects the events of the
 * screens and the controller to the handlers here, and each handler opens or closes screens,
 * reports the step and, on a win, moves the save. Win and Loose are raised last, when the result
 * is already on screen.
 */
#include "play/normal/normal_level_manager.h"

#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "data/save/game_save_data.h"
#include "engine/core/saturating.h"
#include "play/flow/daily_challenge_entry.h"
#include "play/normal/loose_popup.h"
#include "play/normal/normal_level_game_screen.h"
#include "play/normal/normal_level_loading_screen.h"
#include "play/normal/win_popup.h"
#include "play/popups/cross_daily_promo_popup.h"
#include "play/popups/last_level_popup.h"
#include "ui/native/android_native_ui.h"
#include "ui/native/native_ui_manager.h"

namespace lookwell {

void NormalLevelManager::Wire() {
  WireLoading(NormalLevelLoadingScreen::Events());
  WirePlay(GameController::Events(), NormalLevelGameScreen::PauseClick());
  WireMissClickPopup();
  WireResult(LoosePopupScreen::Events());
  WireResult(WinPopupScreen::Events());
  GameController::ShowRateUs().Subscribe(visit, [this] { GameController_ShowRateUs(); });
  CrossDailyPromoPopup::ClickContinue().Subscribe(visit, CrossDailyPromoPopupScreen_ClickContinue);
  LastLevelPopup::ClickMoreGames().Subscribe(visit, [this] { ShowCrossPromo(); });
}

void NormalLevelManager::OpenLoadingScreen() {
  ScreenManager()->LoadingScreen->Open({currentLevel});
}

// The level is moved into the game screen, so it must not be read after Open.
void NormalLevelManager::LevelLoaded(LevelInfo level) {
  ScreenManager()->LoadingScreen->Close();
  ScreenManager()->GameScreen->Open({std::move(level)});
  UMAdsController::instance()->ShowBanner();
  AnalyticsEvents::EventStartLevel();
}

void NormalLevelManager::OnWin() {
  GameSaveData& data = DataController::Data();
  AnalyticsEvents::EventLevelComplete();
  // Reported before the save moves on, so it names the level that was saved during play.
  AnalyticsEvents::EventLevel_N_completed(data.LevelNumber());
  // With the save at 7, winning level 7 stores 8, while replaying level 3 leaves it at 7. The
  // addition saturates, so the highest int stays put instead of overflowing. Saving comes before
  // the popup, so the progress does not depend on what the player does there.
  if (data.LevelNumber() == currentLevel) {
    data.SetLevelNumber(SaturatingAdd(currentLevel, 1));
    DataController::SaveData(true);
  }
  ScreenManager()->WinPopupScreen->Open(Result());
  if (currentLevel == ConfigManager::DailyChallengePopupIndex())
    gameController()->OpenCrossDailyPromoPopup();
  Win().Raise();
}

void NormalLevelManager::OnLoose() {
  ScreenManager()->LoosePopupScreen->Open(Result());
  Loose().Raise();
}

// Closes both result screens, so that play can go on whichever was open.
void NormalLevelManager::OnExtraTime() {
  UMAdsController::instance()->ShowBanner();
  ScreenManager()->LoosePopupScreen->Close();
  ScreenManager()->WinPopupScreen->Close();
  AnalyticsEvents::EventRewardedAdditTime();
  AnalyticsEvents::EventRewardedAdditTime_N();
}

void NormalLevelManager::OnReplay() {
  AnalyticsEvents::EventLevelRestart(currentLevel);
  LevelFlow::OnReplay();
}

void NormalLevelManager::GameController_ShowRateUs() const {
  NativeUIManager::Instance().ShowRateUsDialog(currentLevel);
}

void NormalLevelManager::CrossDailyPromoPopupScreen_ClickContinue() { DailyChallengeEntry::Open(); }

}  // namespace lookwell
