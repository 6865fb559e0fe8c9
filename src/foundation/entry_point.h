#pragma once

#include "engine/application.h"

namespace lookwell {

// The start hook that fixes the frame rate.
class EntryPoint {
 public:
  static void Init() { Application::SetTargetFrameRate(kFramesPerSecond); }

 private:
  static constexpr int kFramesPerSecond = 60;
};

}  // namespace lookwell
