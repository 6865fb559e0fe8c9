#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace lookwell {

class PopupManager;

// Gives a screen an action for the back key, once for each time that the screen is enabled.
class NativeBackButtonListener : public Component {
 public:
  void SetActiveComponent(bool isActive) { activated = isActive; }
  // Lets this one take the next press alone.
  void DeactivateOtherListeners();

  // Two actions that a scene can bind.
  static void LoadMainSceneFromDailyChallenge();
  static void LoadMainSceneFromNormalLevel();

  // It will act on the next press, even while it is disabled.
  bool activated = false;
  // What the back key does.
  Event<> SimulatedAction;
  // Raised whenever it becomes enabled.
  Event<> ActivatedAction;
  // Optional. A press that finds one of its popups open is the popup's, and leaves this armed.
  Handle<PopupManager> popupManager;

 private:
  void OnStart() override;
  void OnEnable() override;
  void BackButtonClickedHandler();
};

}  // namespace lookwell
