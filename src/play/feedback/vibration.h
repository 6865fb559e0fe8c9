#pragma once

#include <functional>

namespace lookwell {

// The haptics of finds and misses: at most one of each kind in a frame.
class Vibration {
 public:
  // The switch is asked at every haptic. Until there is one, nothing vibrates.
  static void Init(std::function<bool()> enabledDelegate);

  static void ItemFound();
  static void MissClick();
};

}  // namespace lookwell
