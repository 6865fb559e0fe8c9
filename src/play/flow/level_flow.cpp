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

void LevelFlow::BeginVisit(LevelScreenManager& sceneRoot) {
  root = sceneRoot;
  Wire();
  if (!replayLevel) currentLevel = DataController::Data().LevelNumber();
  events.Loaded.Raise();
  OpenLoadingScreen();
  replayLevel = false;
}

void LevelFlow::EndVisit() {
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
  pauseClick.Subscribe(visit, [this] { controller->PauseGame(true); });
  PausePopup::ClickHome().Subscribe(visit, [this] { OnExit(); });
  PausePopup::ClickContinue().Subscribe(visit, [this] { controller->ContinueGame(); });
  play.Inited.Subscribe(visit, [this](PlayController& built) { controller = built; });
  play.TimeOver.Subscribe(visit, [this] { OnTimerOver(); });
  play.AllFound.Subscribe(visit, [this] { AllHiddenFound(); });
  play.OnSkip.Subscribe(visit, [this] { OnWin(); });
  play.CloseCrossPromo.Subscribe(visit, [this] { root->CrossPromoManager.Hide(); });
}

void LevelFlow::WireMissClickPopup() {
  MissClickPopup::OnShow().Subscribe(visit, [this] { controller->PauseGame(false); });
  MissClickPopup::OnUseHint().Subscribe(visit, [this] { controller->UseHint(); });
  MissClickPopup::OnBtnClose().Subscribe(visit, [this] { controller->RunGame(); });
}

void LevelFlow::WireResult(ResultEvents& result) {
  result.ClickHome.Subscribe(visit, [this] { OnExit(); });
  result.ClickReplay.Subscribe(visit, [this] { OnReplay(); });
  result.ClickNext.Subscribe(visit, [this] { OnNext(); });
  result.ClickMore.Subscribe(visit, [this] { ShowCrossPromo(); });
  result.ClickGetSeconds.Subscribe(visit, [this] { ClickGetSeconds(); });
}

void LevelFlow::LevelLoadingCancelled() { Scenes::Load(SceneNames::kMain); }

void LevelFlow::OnTimerOver() {
  events.TimeOver.Raise();
  controller->FoundAmount() < controller->ItemsToFind() ? OnLoose() : OnWin();
}

void LevelFlow::OnReplay() {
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
  UMAdsController::CustomRewardedVideo(visit.Guard([this] {
    controller->ResetTime(kExtraSeconds);
    controller->ContinueGame();
    OnExtraTime();
    events.ClickGetSecondsAfterLoose.Raise();
  }));
}

LevelResult LevelFlow::Result() const {
  return {currentLevel, controller->FoundAmount(), controller->ItemsToFind(),
          controller->StarsAmount()};
}

}  // namespace lookwell
