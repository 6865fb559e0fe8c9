#pragma once

#include <vector>

#include "engine/input/input.h"

namespace lookwell {

// Turns the mouse wheel into two fingers, so that it zooms through the same code as a real pinch.
class WheelPinch {
 public:
  static bool IsItsFinger(const Touch& touch) { return touch.fingerId < 0; }

  bool IsActive() const { return isActive; }
  void Turn(Vec2 position, float notches);
  // The fingers go up in this frame.
  void Release() { releaseTime = 0; }
  // Puts its fingers into the frame's touches, moves them or lifts them.
  void Update(std::vector<Touch>& touches);

 private:
  bool isActive = false;
  Vec2 center{0};
  float spread = 1;
  double releaseTime = 0;
};

}  // namespace lookwell
