#include "analytics/rest/analytic_event.h"

#include <stdexcept>

#include "data/save/format/iso_date_time.h"
#include "foundation/extensions/date_time_extensions.h"

namespace lookwell {

std::string EventDataTimeConverter::Write(DateTime localTime) {
  return FormatIsoDateTime(DateTimeExtensions::Floor(localTime, DateTime::kTicksPerSecond));
}

DateTime EventDataTimeConverter::Read(const std::string& text) {
  // Unlike a saved date, it has no fraction and always an offset.
  constexpr std::string_view kShape = "0000-00-00T00:00:00+00:00";
  const auto time = ParseIsoDateTime(text);
  if (!time || text.size() != kShape.size() || text.find('.') != text.npos) {
    throw std::invalid_argument("Not an event date");
  }
  return *time;
}

}  // namespace lookwell
