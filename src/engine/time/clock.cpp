#include "engine/time/clock.h"

#include <chrono>

#include "engine/core/process_state.h"
#include "engine/time/time.h"

namespace lookwell {
namespace {

struct VirtualClock {
  // What the clock read when the application started; 0 while the system's clock is used.
  std::atomic<std::int64_t> startTicks = 0;
};

}  // namespace

DateTime Clock::UtcNow() {
  if (const std::int64_t start = ProcessState<VirtualClock>().startTicks) {
    return DateTime(start, DateTimeKind::Utc).AddSeconds(Time::Real());
  }
  const std::chrono::duration<double> unix = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(unix.count());
}

void Clock::SetVirtual(DateTime now) {
  ProcessState<VirtualClock>().startTicks = now.ToUtc().AddSeconds(-Time::Real()).Ticks();
}

}  // namespace lookwell
