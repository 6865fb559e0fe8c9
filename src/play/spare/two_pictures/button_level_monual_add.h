#pragma once

#include "data/save/data_controller.h"
#include "engine/objects/game_object.h"
#include "foundation/main_thread.h"

namespace lookwell {

// Shows its object, once, when the player has three stars. Hide it only after it has been created.
class ButtonLevelMonualAdd : public Component {
 private:
  static constexpr int kStars = 3;

  // A hidden object has no steps of its own.
  void OnCreate() override {
    MainThread::Instance().Init();
    MainThread::OnUpdate().Subscribe(*this, [this] {
      if (isOnce || DataController::Data().countStar != kStars) return;
      Object().SetActive(true);
      isOnce = true;
    });
  }

  bool isOnce = false;
};

}  // namespace lookwell
