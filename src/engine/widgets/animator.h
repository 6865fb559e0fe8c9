#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// Plays an animation that is a function of time, from 0 whenever it becomes active.
class Animator : public Component {
 public:
  using Pose = std::function<void(GameObject& object, float seconds)>;

  explicit Animator(Pose pose) : pose(std::move(pose)) {}

  void Restart();

 private:
  void OnEnable() override { Restart(); }
  void OnStep() override;

  Pose pose;
  double seconds = 0;
};

}  // namespace lookwell
