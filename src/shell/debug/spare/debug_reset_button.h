#pragma once

#include "data/save/data_controller.h"
#include "engine/objects/game_object.h"

namespace lookwell {

class PushButton;

// A button that forgets all progress. It removes itself at its creation, so no player meets it.
class DebugResetButton : public Component {
 public:
  void ResetData() { DataController::ResetData(flagRemoveFromRemote); }

  Handle<PushButton> buttonReset;
  bool flagRemoveFromRemote = false;

 private:
  void OnCreate() override { Object().Destroy(); }
};

}  // namespace lookwell
