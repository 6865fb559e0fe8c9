#pragma once

#include "analytics/interstitial_reason.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/process_state.h"
#include "play/level_info.h"
#include "play/screens/level_result.h"

namespace lookwell {

class LevelScreenManager;
struct LoadingEvents;
class PlayController;
struct PlayEvents;
struct ResultEvents;

// What a mode's flow announces.
struct FlowEvents {
  Event<> Loaded;
  Event<> UnLoaded;
  Event<> TimeOver;
  Event<> Win;
  Event<> Loose;
  Event<> ClickGetSecondsAfterLoose;
};

// Carries each visit of one mode's scene from loading to its result and the way out. There is one
// for each mode, and it lasts the whole run.
class LevelFlow {
 public:
  // What a video buys after a loss.
  static constexpr int kExtraSeconds = 60;

  virtual ~LevelFlow() = default;

 protected:
  explicit LevelFlow(InterstitialReason replayInterstitial)
      : replayInterstitial(replayInterstitial) {}

  // What a mode supplies, in the order of a visit.
  // Subscribes for the visit, mostly through the Wire functions below.
  virtual void Wire() = 0;
  virtual void OpenLoadingScreen() = 0;
  // Closes the loading screen and opens the game screen.
  virtual void LevelLoaded(LevelInfo level) = 0;
  virtual void OnWin() = 0;
  virtual void OnLoose() {}
  // The countdown runs again: closes the result screens.
  virtual void OnExtraTime() {}

  // What a mode may change.
  // Loads the menu.
  virtual void LevelLoadingCancelled();
  virtual void AllHiddenFound() { OnWin(); }
  virtual void OnTimerOver();
  virtual void OnReplay();
  virtual void OnNext();
  // Hides the banner and loads the menu.
  virtual void OnExit();

  void ScreenManagerOnLoaded(LevelScreenManager& sceneRoot);
  void ScreenManagerOnUnloaded();

  void WireLoading(LoadingEvents& loading);
  // With the pause popup.
  void WirePlay(PlayEvents& play, Event<>& pauseClick);
  // Play waits while the popup is open.
  void WireMissClickPopup();
  void WireResult(ResultEvents& result);

  void ShowCrossPromo();
  void ClickGetSeconds();
  // Of the level being played, as it stands.
  LevelResult Result() const;

  FlowEvents events;
  // Owns what must end with the scene.
  Lifetime visit;
  Handle<LevelScreenManager> root;
  // From the moment the level is built.
  Handle<PlayController> controller;
  int currentLevel = 0;
  bool replayLevel = false;

 private:
  void GameControllerInit(PlayController& built);
  void GameController_CloseCrossPromo();
  void OnPauseClick();
  void OnContinueGame();
  void MissClickPopup_OnShow();
  void MissClickPopup_OnUseHint();
  void MissClickPopup_OnBtnClose();

  const InterstitialReason replayInterstitial;
};

// The static face of the flow Self, whose scene has a Root and is played by a Controller.
template <class Self, class Root, class Controller>
class LevelFlowOf : public LevelFlow {
 public:
  // A start hook.
  static void Init() {
    Root::Loaded().Subscribe(Lifetime::Process(),
                             [](Root& loaded) { Flow().ScreenManagerOnLoaded(loaded); });
    Root::Unloaded().Subscribe(Lifetime::Process(),
                               [](Root&) { Flow().ScreenManagerOnUnloaded(); });
  }

  // Both are empty outside the scene.
  static Handle<Root> ScreenManager() { return static_cast<Root*>(Flow().root.Get()); }
  static Handle<Controller> gameController() {
    return static_cast<Controller*>(Flow().controller.Get());
  }
  static void SetScreenManager(Handle<Root> sceneRoot) { Flow().root = sceneRoot.Get(); }
  static void SetGameController(Handle<Controller> play) { Flow().controller = play.Get(); }

  // The saved normal level as the visit began, or the one before it on a replay.
  static int CurrentLevel() { return Flow().currentLevel; }
  static void SetCurrentLevel(int level) { Flow().currentLevel = level; }
  // The next visit keeps CurrentLevel.
  static bool ReplayLevel() { return Flow().replayLevel; }
  static void SetReplayLevel(bool replays) { Flow().replayLevel = replays; }

  static auto& Loaded() { return Flow().events.Loaded; }
  static auto& UnLoaded() { return Flow().events.UnLoaded; }
  static auto& TimeOver() { return Flow().events.TimeOver; }
  static auto& Win() { return Flow().events.Win; }
  static auto& Loose() { return Flow().events.Loose; }
  static auto& ClickGetSecondsAfterLoose() { return Flow().events.ClickGetSecondsAfterLoose; }

 protected:
  using LevelFlow::LevelFlow;

  static Self& Instance() { return ProcessState<Self>(); }

 private:
  static LevelFlowOf& Flow() { return Instance(); }
};

}  // namespace lookwell
