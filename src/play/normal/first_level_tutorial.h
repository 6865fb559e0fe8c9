#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace lookwell {

class GameController;
class GameObject;
class HiddenItemController;

// Teaches the first level in three steps: tap the first item, zoom in on the second, tap that one.
// Only the gesture being taught gets through, and the countdown waits.
class FirstLevelTutorial : public Component {
 public:
  // The step that is next, from 1; 4 when all are done. It outlives the run.
  static int TutorialStep();
  static void SetTutorialStep(int step);
  // A tutorial that was left after its zoom does not come back.
  static bool IsDue();

  static bool InTutorial();
  // Set during the zoom step.
  static bool LockInput();

  void StartTutorial(GameController& gamePlayController);

  Handle<GameObject> firstPointTap;
  Handle<GameObject> secondPointTap;
  Handle<GameObject> zoomArm;
  Handle<GameObject> _backButton;
  Handle<GameObject> _hintButton;

 private:
  void OnStep() override;
  // Keeps the pointers, and the centre of the zoom, on their items.
  void OnLayout() override;
  void OnDestroy() override;

  void StartStepOne();
  void CompleteStepOne();
  void StartStepTwo();
  void CompleteStepTwo();
  void StartStepThree();
  void CompleteStepThree();

  HiddenItemController& Item(int index) const;
  void ShowPointer(const Handle<GameObject>& pointer);
  // Of the items still to find, only this one takes taps; none for null.
  void AllowTapsOn(const HiddenItemController* only);
  void SetGuiding(bool isGuiding);

  Handle<GameController> _gamePlayController;
  // What the current step waits for.
  Subscription awaited;
};

}  // namespace lookwell
