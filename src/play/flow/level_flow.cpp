/*
 * Drives a visit to a level scene from loading to the way out. When the scene's root arrives, the
 * mode's Wire subscribes through the helpers here, and events from loading, play, popups and
 * results then reach handlers that steer the PlayController or change the scene. These
 * subscriptions belong to visit, which is renewed at unload. The controller is known only after
 * the play's Inited event, and the handlers that use it count on that order.
 */
#include "play/flow/level_flow.h"

#include "ads/um_ads_controller.h"
#include "content/level/level_data.h"
#include "data/cloud/play_service_manager.h"
#include "data/save/data_controller.h"
#include "engine/objects/scenes.h"
#include "foundation/scene_names.h"
#include "play/flow/level_controller.h"
#include "play/flow/transition_manager.h"
#include "play/play_controller.h"
#include "play/popups/miss_click_popup.h"
#include "play/popups/pause_popup.h"
#include "play/screens/level_loading_screen.h"
#include "play/screens/level_screen_manager.h"
#include "play/screens/result_popup.h"

namespace lookwell {

void LevelFlow::ScreenManagerOnLoaded(LevelScreenManager& sceneRoot) {
  root = sceneRoot;
  Wire();
  // A replay keeps the number just played, since the save may have moved on: after a win on level
  // 7 it may say 8, while the replay is of 7.
  if (!replayLevel) currentLevel = DataController::Data().LevelNumber();
  events.Loaded.Raise();
  OpenLoadingScreen();
  // Cleared last, so that listeners of Loaded and the mode's loading screen can still read it; the
  // next visit then follows the save again.
  replayLevel = false;
}

// The handles are emptied and the visit renewed before UnLoaded is raised, so its listeners find
// neither root nor controller.
void LevelFlow::ScreenManagerOnUnloaded() {
  root = nullptr;
  controller = nullptr;
  visit.Renew();
  events.UnLoaded.Raise();
}

void LevelFlow::WireLoading(LoadingEvents& loading) {
  loading.BundleLoaded.Subscribe(visit, [this](std::shared_ptr<const LevelData> level) {
    LevelLoaded({std::move(level), currentLevel});
  });
  loading.Cancelled.Subscribe(visit, [this] { LevelLoadingCancelled(); });
}

void LevelFlow::WirePlay(PlayEvents& play, Event<>& pauseClick) {
  pauseClick.Subscribe(visit, [this] { OnPauseClick(); });
  PausePopup::ClickHome().Subscribe(visit, [this] { OnExit(); });
  PausePopup::ClickContinue().Subscribe(visit, [this] { OnContinueGame(); });
  play.Inited.Subscribe(visit, [this](PlayController& built) { GameControllerInit(built); });
  play.TimeOver.Subscribe(visit, [this] { OnTimerOver(); });
  play.AllFound.Subscribe(visit, [this] { AllHiddenFound(); });
  play.OnSkip.Subscribe(visit, [this] { OnWin(); });
  play.CloseCrossPromo.Subscribe(visit, [this] { GameController_CloseCrossPromo(); });
}

void LevelFlow::WireMissClickPopup() {
  MissClickPopup::OnShow().Subscribe(visit, [this] { MissClickPopup_OnShow(); });
  MissClickPopup::OnUseHint().Subscribe(visit, [this] { MissClickPopup_OnUseHint(); });
  MissClickPopup::OnBtnClose().Subscribe(visit, [this] { MissClickPopup_OnBtnClose(); });
}

void LevelFlow::WireResult(ResultEvents& result) {
  result.ClickHome.Subscribe(visit, [this] { OnExit(); });
  result.ClickReplay.Subscribe(visit, [this] { OnReplay(); });
  result.ClickNext.Subscribe(visit, [this] { OnNext(); });
  result.ClickMore.Subscribe(visit, [this] { ShowCrossPromo(); });
  result.ClickGetSeconds.Subscribe(visit, [this] { ClickGetSeconds(); });
}

void LevelFlow::GameControllerInit(PlayController& built) { controller = built; }

void LevelFlow::GameController_CloseCrossPromo() { root->CrossPromoManager.Hide(); }

void LevelFlow::OnPauseClick() { controller->PauseGame(true); }

void LevelFlow::OnContinueGame() { controller->ContinueGame(); }

void LevelFlow::MissClickPopup_OnShow() { controller->PauseGame(false); }

void LevelFlow::MissClickPopup_OnUseHint() { controller->UseHint(); }

void LevelFlow::MissClickPopup_OnBtnClose() { controller->RunGame(); }

void LevelFlow::LevelLoadingCancelled() { Scenes::Load(SceneNames::kMain); }

void LevelFlow::OnTimerOver() {
  events.TimeOver.Raise();
  // Finding everything wins even as time runs out: 10 of 10 is a win, 9 of 10 a loss.
  controller->FoundAmount() < controller->ItemsToFind() ? OnLoose() : OnWin();
}

void LevelFlow::OnReplay() {
  // Set before the restart, because the scene it loads reads the flag on arrival to decide whether
  // to keep currentLevel.
  replayLevel = true;
  TransitionManager::RestartCurrentLevel(replayInterstitial);
}

void LevelFlow::OnNext() {
  PlayServiceManager::FetchSavings();
  if (LevelController::Instance().isLastLevel()) return controller->ShowDialogLastLevel();
  TransitionManager::OpenNextLevel();
}

void LevelFlow::OnExit() {
  UMAdsController::instance()->HideBanner();
  Scenes::Load(SceneNames::kMain);
}

void LevelFlow::ShowCrossPromo() { root->CrossPromoManager.Show(root->Object()); }

void LevelFlow::ClickGetSeconds() {
  // The callback uses the controller, which is empty after an unload, so it is guarded by the
  // visit. The time is reset before play continues, so the countdown resumes with the 60 seconds.
  UMAdsController::CustomRewardedVideo(visit.Guard([this] {
    controller->ResetTime(kExtraSeconds);
    controller->ContinueGame();
    OnExtraTime();
    events.ClickGetSecondsAfterLoose.Raise();
  }));
}

// Reads the live controller, so it may be called only between the play's Inited event and the
// unload.
LevelResult LevelFlow::Result() const {
  return {currentLevel, controller->FoundAmount(), controller->ItemsToFind(),
          controller->StarsAmount()};
}

}  // namespace lookwell
