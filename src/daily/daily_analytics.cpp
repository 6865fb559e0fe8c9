/*
 * Sends a named event to two receivers in turn, then logs it.
 */
#include "daily/daily_analytics.h"

#include "analytics/analytics.h"
#include "analytics/event_receivers.h"
#include "engine/core/log.h"

namespace lookwell {

void DailyAnalytics::CustomEvent(const std::string& name) {
  // If the first send throws, the second is skipped, and the caller carries on.
  try {
    Analytics::SendCustomEvent(name);
    EventReceivers::ToBackend(name);
    Log::Info("[DailyAnalytics] {}", name);
  } catch (const std::exception& error) {
    Log::Error("Error send CustomEvent {}", error.what());
  }
}

}  // namespace lookwell
