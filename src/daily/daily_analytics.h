#pragma once

#include <string>

namespace lookwell {

// Reports the calendar's events, to the dispatcher and the back end. A failure is only logged.
class DailyAnalytics {
 public:
  static void CustomEvent(const std::string& name);
};

}  // namespace lookwell
