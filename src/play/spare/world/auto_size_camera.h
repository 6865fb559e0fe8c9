#pragma once

#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

// Gives the camera on its object the size that suits the screen, and puts the top bar's widgets on
// their anchors.
class AutoSizeCamera : public Component {
 public:
  Handle<GameObject> textLevelObject, textLevelPosition;
  Handle<GameObject> buttonPauseObject, buttonPausePosition;
  Handle<GameObject> timerObject, timerPosition;
  Handle<GameObject> starObject, starPosition;
  // Optional, and left where they are in a bonus level.
  Handle<GameObject> buttonHelpObject, buttonsHelpPosition;
  Handle<GameObject> buttonFreezeObject, buttonsFreezePosition;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace lookwell
