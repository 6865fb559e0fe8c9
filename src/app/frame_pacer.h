#pragma once

#include <chrono>

namespace lookwell {

// Sleeps between frames, so that they come at a steady rate and cost nothing in between.
class FramePacer {
 public:
  // Returns the seconds since it last returned.
  double AwaitNextFrame(int framesPerSecond);

 private:
  using WallClock = std::chrono::steady_clock;

  WallClock::time_point lastFrame = WallClock::now();
  WallClock::time_point due = lastFrame;
};

}  // namespace lookwell
