#pragma once

#include "engine/time/date_time.h"

namespace lookwell {

// The device's calendar clock. Any thread may read it.
class Clock {
 public:
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocal(); }
  static DateTime Today() { return Now().Date(); }

  // Leaves the system's clock: from this moment on, time passes only as frames do.
  static void SetVirtual(DateTime now);
};

}  // namespace lookwell
