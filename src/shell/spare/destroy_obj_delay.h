#pragma once

#include "engine/objects/game_object.h"
#include "foundation/delay_call.h"

namespace lookwell {

// Destroys its object some time after its start.
class DestroyObjDelay : public Component {
 public:
  // In seconds.
  float delay = 0;

 private:
  void OnStart() override {
    DelayCall::Run(*this, delay, [this] { DelayAction(); });
  }
  void DelayAction() { Object().Destroy(); }
};

}  // namespace lookwell
