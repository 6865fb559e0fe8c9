#pragma once

#include "engine/time/date_time.h"

namespace lookwell {

// Spans are positive numbers of ticks.
class DateTimeExtensions {
 public:
  static DateTime Floor(DateTime date, std::int64_t span) {
    return DateTime(span == 0 ? 0 : date.Ticks() - date.Ticks() % span, date.Kind());
  }
  // A date on a boundary moves a whole span on.
  static DateTime Ceil(DateTime date, std::int64_t span) {
    return DateTime(Floor(date, span).Ticks() + span, date.Kind());
  }
  static std::int64_t ToLong(DateTime date) { return date.ToUtc().Ticks(); }
  static DateTime FromLong(std::int64_t ticks) { return DateTime(ticks, DateTimeKind::Utc); }
};

}  // namespace lookwell
