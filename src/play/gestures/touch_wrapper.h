#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace lookwell {

struct Touch;

// One finger as the gesture recognizer sees it, in screen pixels.
struct TouchData {
  static TouchData FromTouch(const Touch& touch);

  Vec2 Position{0};
  int FingerId = -1;
};

// The frame's touches, those that end in it included.
class TouchWrapper {
 public:
  static int TouchCount();
  static bool IsFingerDown() { return TouchCount() > 0; }
  static std::optional<TouchData> Touch0();
  static std::vector<TouchData> Touches();
  static Vec2 AverageTouchPos();
};

}  // namespace lookwell
