#pragma once

namespace lookwell {

enum class HapticType {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  None
};

// The device's vibration motor. Main thread only.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticType type) = 0;
};

}  // namespace lookwell
