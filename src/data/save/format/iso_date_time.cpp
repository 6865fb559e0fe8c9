/*
 * Converts between DateTime and ISO 8601 text. The parser eats its input from the front: a Take
 * helper removes the prefix it recognizes and otherwise leaves the text alone, so anything left at
 * the end means malformed input. Formatting attaches the local offset, and parsing uses that
 * offset to express the same moment in the local time of the device that reads it.
 */
#include "data/save/format/iso_date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace lookwell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the start of the text when it has the shape, in which "0" stands for any digit.
std::string_view Take(std::string_view& text, std::string_view shape) {
  const std::string_view start = text.substr(0, shape.size());
  const auto fits = [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; };
  if (!std::ranges::equal(start, shape, fits)) return {};
  text.remove_prefix(shape.size());
  return start;
}

int Number(std::string_view text, std::size_t start, std::size_t digits = 2) {
  return std::stoi(std::string(text.substr(start, digits)));
}

std::int64_t TakeFractionTicks(std::string_view& text) {
  if (Take(text, ".").empty()) return 0;
  std::int64_t ticks = 0;
  // A digit weighs a tenth of the one before it: ".25" adds 2 tenths and 5 hundredths of a second.
  // Once unit has divided down to zero, further digits are consumed but add nothing.
  for (auto unit = DateTime::kTicksPerSecond / 10; !text.empty() && IsDigit(text[0]); unit /= 10) {
    ticks += (text[0] - '0') * unit;
    text.remove_prefix(1);
  }
  return ticks;
}

// No value means that the text has no offset and is taken as local time, while 0 means UTC.
// "-05:30" gives -(5 * 60 + 30) = -330.
std::optional<int> TakeOffsetMinutes(std::string_view& text) {
  if (!Take(text, "Z").empty()) return 0;
  const std::string_view offset = Take(text, text.starts_with('-') ? "-00:00" : "+00:00");
  if (offset.empty()) return std::nullopt;
  return (offset[0] == '-' ? -1 : 1) * (Number(offset, 1) * 60 + Number(offset, 4));
}

}  // namespace

std::string FormatIsoDateTime(DateTime local) {
  std::string text = fmt::format("{:04}{}", local.Year(), local.Format("-%m-%dT%H:%M:%S"));
  if (local == DateTime()) return text;
  if (const auto fraction = local.Ticks() % DateTime::kTicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    // The fraction is not zero here, so the trimming stops at a digit and cannot reach the dot:
    // ".2500000" becomes ".25".
    text.erase(text.find_last_not_of('0') + 1);
  }
  const int offsetMinutes = static_cast<int>(local.SecondsSince(local.ToUtc())) / 60;
  return fmt::format("{}{}{:02}:{:02}", text, offsetMinutes < 0 ? '-' : '+',
                     std::abs(offsetMinutes) / 60, std::abs(offsetMinutes) % 60);
}

std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
  const std::string_view date = Take(text, "0000-00-00");
  const std::string_view clock = text.empty() ? "T00:00:00" : Take(text, "T00:00:00");
  const std::int64_t fractionTicks = TakeFractionTicks(text);
  const std::optional<int> offsetMinutes = TakeOffsetMinutes(text);
  if (date.empty() || clock.empty() || !text.empty()) return std::nullopt;

  const int year = Number(date, 0, 4), month = Number(date, 5), day = Number(date, 8);
  const int hour = Number(clock, 1), minute = Number(clock, 4), second = Number(clock, 7);
  if (!DateTime::IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  std::int64_t ticks = DateTime(year, month, day, hour, minute, second).Ticks() + fractionTicks;
  if (offsetMinutes) {
    // Subtracting the offset gives UTC: 09:03 at +02:00 is 07:03 UTC, which is then turned into
    // local time.
    ticks = DateTime(ticks, DateTimeKind::Utc).AddSeconds(-60 * *offsetMinutes).ToLocal().Ticks();
  }
  // An offset must not push the time out of the years that can be written again.
  const DateTime latest(9999, 12, 31, 23, 59, 59);
  return DateTime(std::clamp<std::int64_t>(ticks, 0, latest.Ticks()), DateTimeKind::Local);
}

}  // namespace lookwell
