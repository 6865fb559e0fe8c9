#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace lookwell {

double FramePacer::AwaitNextFrame(int framesPerSecond) {
  const auto period = WallClock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
  // A late frame is not made up for by a burst of early ones.
  due = std::max(due + period, WallClock::now());
  std::this_thread::sleep_until(due);
  const auto now = WallClock::now();
  return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace lookwell
