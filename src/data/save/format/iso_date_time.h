#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace lookwell {

// A local time as "2023-05-14T09:03:27.25+02:00". The earliest date, which stands for "never", has
// no offset.
std::string FormatIsoDateTime(DateTime local);

// Gives local time. The fraction, the offset and the whole time of day may be missing.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

}  // namespace lookwell
