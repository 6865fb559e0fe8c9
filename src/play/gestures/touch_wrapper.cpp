/*
 * Reads the engine's touch list afresh on every call and keeps nothing between calls, so the
 * count, the first finger and the average agree only while that list stays the same.
 */
#include "play/gestures/touch_wrapper.h"

#include <algorithm>

#include "engine/input/input.h"

namespace lookwell {

TouchData TouchData::FromTouch(const Touch& touch) { return {touch.position, touch.fingerId}; }

int TouchWrapper::TouchCount() { return static_cast<int>(Input::Touches().size()); }

std::optional<TouchData> TouchWrapper::Touch0() {
  if (!IsFingerDown()) return std::nullopt;
  return TouchData::FromTouch(Input::Touches().front());
}

std::vector<TouchData> TouchWrapper::Touches() {
  std::vector<TouchData> touches;
  for (const Touch& touch : Input::Touches()) touches.push_back(TouchData::FromTouch(touch));
  return touches;
}

// The divisor is at least 1, so an empty list gives (0, 0) instead of dividing by zero.
Vec2 TouchWrapper::AverageTouchPos() {
  Vec2 sum(0);
  for (const Touch& touch : Input::Touches()) sum += touch.position;
  return sum / static_cast<float>(std::max(1, TouchCount()));
}

}  // namespace lookwell
