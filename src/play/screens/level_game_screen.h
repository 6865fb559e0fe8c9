#pragma once

#include "engine/core/event.h"
#include "engine/core/process_state.h"
#include "play/level_info.h"
#include "ui/views/screen_view.h"

namespace lookwell {

class HintBadge;
class PlayController;
class PremiumHint;
class PushButton;

// The buttons around the picture, and the hint badge and offer that follow the state of play.
class PlayControls {
 public:
  Handle<PlayController> controller;
  Handle<PushButton> buttonPause;
  Handle<PushButton> buttonHint;
  // Both or neither.
  Handle<HintBadge> blinkIndicator;
  Handle<PremiumHint> premiumHint;
  // Wins the level; only a development build has it.
  Handle<PushButton> debugLevelPanelBtn;
  // Removed before it ever shows.
  Handle<GameObject> debugLevelPanel;

 protected:
  ~PlayControls() = default;

  // By default builds the level and runs it.
  virtual void StartPlay(const LevelInfo& level);
  virtual void ButtonHintOnClick();

  void WireControls(const Lifetime& screen, Event<>& pauseClick);
  void OpenLevel(const LevelInfo& level);
  // For the flow's ClickGetSecondsAfterLoose.
  void HideOfferOn(Event<>& extraTimeGranted);

 private:
  void FollowPlay(const Lifetime& screen);
  void OnGameStateChanged(bool isActive);
};

struct GameIntent {
  LevelInfo Level;
};

// The game screen of the scene whose root is a Root.
template <class Root>
class LevelGameScreen : public ScreenView<Root, GameIntent>, public PlayControls {
 public:
  using OpenIntent = GameIntent;

  static Event<>& PauseClick() { return ProcessState<ModeEvents>().pauseClick; }

 protected:
  void OnCreate() override {
    BaseScreenView<Root>::OnCreate();
    WireControls(*this, PauseClick());
  }
  void OnOpen() override {
    BaseScreenView<Root>::OnOpen();
    OpenLevel(this->Data.Level);
  }

 private:
  struct ModeEvents {
    Event<> pauseClick;
  };
};

}  // namespace lookwell
