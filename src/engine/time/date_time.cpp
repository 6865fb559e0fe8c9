/*
 * Converts a tick count to and from calendar fields, Unix seconds and local time. Ticks count from
 * year 1 while chrono and the C library count from 1970, so the helpers shift by the epoch
 * constants on the way. Calendar rules are left to chrono, and time zone offsets to localtime_r.
 */
#include "engine/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace lookwell {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kUnixEpochDays = 719'162;
constexpr std::int64_t kUnixEpochSeconds = kUnixEpochDays * 86'400;

// The division drops the time of day: 0 ticks becomes day -719,162 of the Unix count, which is 1
// January of year 1.
chrono::year_month_day CalendarDate(std::int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / DateTime::kTicksPerDay - kUnixEpochDays));
}

std::time_t WholeSeconds(std::int64_t ticks) {
  return ticks / DateTime::kTicksPerSecond - kUnixEpochSeconds;
}

// Splits the ticks as they stand, whatever their kind; gmtime_r is used because it applies no
// zone.
std::tm Fields(std::int64_t ticks) {
  const std::time_t seconds = WholeSeconds(ticks);
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

// How far local time is ahead of UTC at this UTC moment.
std::int64_t LocalOffsetTicks(std::int64_t utcTicks) {
  const std::time_t seconds = WholeSeconds(utcTicks);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return fields.tm_gmtoff * DateTime::kTicksPerSecond;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind(kind) {
  if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    throw std::out_of_range(fmt::format("There is no date {}-{:02}-{:02} {:02}:{:02}:{:02}", year,
                                        month, day, hour, minute, second));
  }
  const chrono::sys_days date = chrono::year(year) / month / day;
  // 1970-01-02 00:00:01 gives 1 + 719,162 days and one second's 10,000,000 ticks.
  ticks = (date.time_since_epoch().count() + kUnixEpochDays) * kTicksPerDay +
          (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime(kUnixEpochDays * kTicksPerDay, DateTimeKind::Utc).AddSeconds(seconds);
}

// The range checks come first because chrono's month and day cannot hold every int; ok() then
// rejects dates such as 30 February.
bool DateTime::IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
         (chrono::year(year) / month / day).ok();
}

int DateTime::DaysInMonth(int year, int month) {
  if (!IsValidDate(year, month, 1)) {
    throw std::out_of_range(fmt::format("There is no month {}-{:02}", year, month));
  }
  return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }

int DateTime::Month() const { return static_cast<unsigned>(CalendarDate(ticks).month()); }

int DateTime::Day() const { return static_cast<unsigned>(CalendarDate(ticks).day()); }

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(ticks + std::llround(seconds * kTicksPerSecond), kind);
}

DateTime DateTime::AddMonths(int months) const {
  // Months counted from year 0, with January as 0. 2024-01-31 plus one month gives 24,289, hence
  // year 2024, month 2, and the day drops from 31 to 29. A result outside years 1 to 9999 throws
  // in DaysInMonth.
  const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  const DateTime date(year, month, std::min(Day(), DaysInMonth(year, month)));
  return DateTime(date.ticks + ticks % kTicksPerDay, kind);
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Subtracts as integers first, since a double cannot hold present-day tick counts exactly.
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

DateTime DateTime::ToUtc() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The offset depends on the UTC moment that is being looked for, so a first guess finds it.
  const std::int64_t guess = ticks - LocalOffsetTicks(ticks);
  // The second lookup matters near a clock change. If the offset goes from +1 to +2 hours at 01:00
  // UTC, local 01:30 first reads +2 and guesses 23:30; there the offset is +1, which gives the
  // right 00:30.
  return DateTime(ticks - LocalOffsetTicks(guess), DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
  if (kind == DateTimeKind::Local) return *this;
  return DateTime(ticks + LocalOffsetTicks(ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const { return WholeSeconds(ToUtc().ticks); }

std::string DateTime::Format(const char* pattern) const {
  const std::tm fields = Fields(ticks);
  char text[128];
  // strftime returns 0 when the result does not fit, so a text too long for the buffer comes back
  // empty.
  return std::string(text, std::strftime(text, sizeof text, pattern, &fields));
}

}  // namespace lookwell
