#include "analytics/rest/analytic_event.h"

#include <fmt/core.h>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace lookwell {

std::string EventDataTimeConverter::Write(DateTime localTime) {
  const long offsetMinutes = std::lround(localTime.SecondsSince(localTime.ToUtc()) / 60);
  return fmt::format("{}{}{:02}:{:02}", localTime.Format("%Y-%m-%dT%H:%M:%S"),
                     offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                     std::abs(offsetMinutes) % 60);
}

DateTime EventDataTimeConverter::Read(const std::string& text) {
  int year, month, day, hour, minute, second, offsetHours, offsetMinutes, length = 0;
  char sign[2];
  std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%1[+-]%2d:%2d%n", &year, &month, &day, &hour,
              &minute, &second, sign, &offsetHours, &offsetMinutes, &length);
  if (length == 0 || length != std::ssize(text)) throw std::invalid_argument("Not an event date");
  const int offsetSeconds = (sign[0] == '-' ? -60 : 60) * (offsetHours * 60 + offsetMinutes);
  return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc)
      .AddSeconds(-offsetSeconds)
      .ToLocal();
}

}  // namespace lookwell
