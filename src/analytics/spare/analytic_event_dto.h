#pragma once

#include <string>

#include "analytics/event_parameters.h"

namespace lookwell {

namespace AnalyticsCore {

// An event kept for later, with parameters of its own.
struct AnalyticEventDTO {
  std::string EventName;
  EventParameters Parameters;
};

}  // namespace AnalyticsCore

}  // namespace lookwell
