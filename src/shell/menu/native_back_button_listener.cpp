/*
 * Turns the shared back-button event into one action per arming. Each enable arms the listener,
 * and a press that it handles disarms it, so the next press does nothing until something arms it
 * again.
 */
#include "shell/menu/native_back_button_listener.h"

#include "ads/um_ads_controller.h"
#include "data/save/data_controller.h"
#include "engine/objects/scenes.h"
#include "foundation/scene_names.h"
#include "ui/popups/native_back_button_manager.h"
#include "ui/popups/popup_manager.h"

namespace lookwell {

void NativeBackButtonListener::DeactivateOtherListeners() {
  for (auto* listener : World::Current().FindAll<NativeBackButtonListener>()) {
    listener->activated = listener == this;
  }
}

void NativeBackButtonListener::LoadMainSceneFromDailyChallenge() {
  DataController::Data().isStartBonusLevel = false;
  Scenes::Load(SceneNames::kMain);
}

void NativeBackButtonListener::LoadMainSceneFromNormalLevel() {
  UMAdsController::instance()->HideBanner();
  Scenes::Load(SceneNames::kMain);
}

void NativeBackButtonListener::OnStart() {
  NativeBackButtonManager::Instance().OnBackButtonClicked.Subscribe(
      *this, [this] { BackButtonClickedHandler(); });
}

void NativeBackButtonListener::OnEnable() {
  activated = true;
  ActivatedAction.Raise();
}

void NativeBackButtonListener::BackButtonClickedHandler() {
  // A disarmed listener returns before it asks the popup manager.
  if (!activated || (popupManager && popupManager->BackKeyFoundPopup())) return;
  SimulatedAction.Raise();
  // Cleared after the action, so arming this listener from within its own action does not last.
  activated = false;
}

}  // namespace lookwell
