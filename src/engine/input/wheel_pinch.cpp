#include "engine/input/wheel_pinch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time/time.h"

namespace lookwell {
namespace {

constexpr float kSpreadPerNotch = 1.2f;
constexpr float kMaxSpread = 3;
// Only the ratio of distances matters, and this close both fingers stay on what is pointed at.
constexpr float kStartOffsetPixels = 1;
// Long enough to bridge the notches of one turn, and for a smoothed zoom to catch up.
constexpr double kHoldSeconds = 0.3;

}  // namespace

void WheelPinch::Turn(Vec2 position, float notches) {
  if (!std::exchange(isActive, true)) spread = 1;
  center = position;
  spread = std::clamp(spread * std::pow(kSpreadPerNotch, notches), 1 / kMaxSpread, kMaxSpread);
  releaseTime = Time::Real() + kHoldSeconds;
}

void WheelPinch::Update(std::vector<Touch>& touches) {
  if (!isActive) return;
  const auto place = [this](int fingerId, float factor) {
    return center + Vec2(fingerId == -1 ? -factor : factor, 0) * kStartOffsetPixels;
  };
  if (std::ranges::none_of(touches, IsItsFinger)) {
    for (int fingerId : {-1, -2}) {
      touches.push_back({fingerId, TouchPhase::Began, place(fingerId, 1)});
    }
    return;
  }
  isActive = Time::Real() < releaseTime;
  for (Touch& touch : touches) {
    if (!IsItsFinger(touch)) continue;
    touch.delta = place(touch.fingerId, spread) - touch.position;
    touch.position += touch.delta;
    touch.phase = isActive ? TouchPhase::Moved : TouchPhase::Cancelled;
  }
}

}  // namespace lookwell
