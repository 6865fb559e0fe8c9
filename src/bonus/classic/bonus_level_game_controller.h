#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/graphics/sprite.h"
#include "engine/objects/component.h"

namespace lookwell {

class BonusLevelScreenManager;
class Image;

// Moves the strip, which slides to the left while the level runs and loses it by reaching its end.
// It also has handlers that a scene may bind buttons to.
class BonusLevelGameController : public Component {
 public:
  // The way of a strip in the reference layout. One that starts elsewhere has its end and its speed
  // scaled to match, so it takes just as long.
  static constexpr float startValue = 7.8f;
  static constexpr float endValueI = -59.5f;

  // The first one created that is still alive.
  static Handle<BonusLevelGameController> instance();
  static Event<>& LoadMainSceneEvent();

  // The countdown has ended: from now on the strip follows the state of play.
  void StartGame();
  // For extra time: a strip with no more than that left to travel goes back by as much.
  void MoveContainerAfterRW();
  std::string GetFoundLabel() const { return {}; }

  // The two switches change nothing on disk.
  void SoundsOnOff();
  void MusicOnOff();
  void SaveSettings();
  void LoadMainScene();
  void LoadMainSceneFromPausePanel() { LoadMainSceneEvent().Raise(); }
  void TryAgain();
  void LoadNextLevel();

  // It starts to the right of its parent's middle.
  Handle<GameObject> Container;
  // Units a second: of the reference layout until it is created.
  float speed = 0;
  bool NeedMove = false;
  Handle<BonusLevelScreenManager> screenManager;

  Handle<Image> buttonsSounds;
  Handle<Image> buttonMusic;
  Sprite buttonsSoundsOn, buttonsSoundsOff;
  Sprite buttonsMusicOn, buttonsMusicOff;

  // The level has been stopped, and is lost.
  Event<> EndReached;

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnDestroy() override;

  float Position() const;
  void MoveBy(float distance);
  void ShowBonusLoosePopup();

  float endValue = 0;
  bool isStartedGame = false;
  bool finishBonusLevel = false;
};

}  // namespace lookwell
