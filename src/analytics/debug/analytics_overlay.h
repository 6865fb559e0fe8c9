#pragma once

#include <string>
#include <vector>

#include "analytics/event_parameters.h"

namespace lookwell {

// One line of the overlay.
struct AnalyticsDebugData {
  AnalyticsDebugData(const std::string& eventName, const EventParameters& param, float showTime);

  // Seconds left on the screen.
  float ShowTime;
  std::string Message;
};

namespace AnalyticsCore {

// Lists the latest analytics events over the game, the newest first. It is off unless a developer
// turns it on.
class Debug {
 public:
  // In seconds.
  static constexpr int EventShowTime = 30;

  static bool Enabled();
  static void SetEnabled(bool enabled);
  static void Add(AnalyticsDebugData line);
  // The oldest first.
  static const std::vector<AnalyticsDebugData>& Data();
};

}  // namespace AnalyticsCore

}  // namespace lookwell
