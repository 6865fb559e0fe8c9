#pragma once

#include <SDL_haptic.h>
#include <memory>

#include "platform/haptics.h"

namespace lookwell {

// Plays haptics as short rumbles on the first device that can rumble.
class SdlHaptics : public Haptics {
 public:
  // None where there is no such device.
  static std::shared_ptr<SdlHaptics> Open();
  ~SdlHaptics() override;

  void Play(HapticType type) override;

 private:
  explicit SdlHaptics(SDL_Haptic* device) : device(device) {}

  SDL_Haptic* device;
};

}  // namespace lookwell
