#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace lookwell {

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time as 100-nanosecond ticks since 0001-01-01 00:00, the form that saves and
// preferences store. Comparing looks at the ticks only.
class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks(ticks), kind(kind) {}
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime FromUnixSeconds(double seconds);
  static bool IsValidDate(int year, int month, int day);
  // Throws std::out_of_range for a month that does not exist.
  static int DaysInMonth(int year, int month);

  std::int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return SecondOfDay() / 3600; }
  int Minute() const { return SecondOfDay() / 60 % 60; }
  int Second() const { return SecondOfDay() % 60; }
  int Millisecond() const { return ticks % kTicksPerSecond / (kTicksPerSecond / 1000); }
  // 0 is Sunday.
  int DayOfWeek() const { return (ticks / kTicksPerDay + 1) % 7; }
  // Midnight of the same day.
  DateTime Date() const { return DateTime(ticks - ticks % kTicksPerDay, kind); }

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const { return DateTime(ticks + days * kTicksPerDay, kind); }
  // Keeps the day of the month, or takes the last day of a shorter month.
  DateTime AddMonths(int months) const;
  double SecondsSince(DateTime earlier) const;

  // An unspecified time counts as local when converted to UTC, and as UTC when converted to local.
  DateTime ToUtc() const;
  DateTime ToLocal() const;
  std::int64_t ToUnixSeconds() const;

  // Takes strftime's date and time fields, with English names.
  std::string Format(const char* pattern) const;
  // For the log.
  std::string ToString() const { return Format("%Y-%m-%d %H:%M:%S"); }

  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  int SecondOfDay() const { return ticks % kTicksPerDay / kTicksPerSecond; }

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace lookwell
