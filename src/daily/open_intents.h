#pragma once

#include "data/daily/bonus_level_data.h"
#include "data/daily/daily_level.h"
#include "engine/time/date_time.h"

namespace lookwell {

// The month on which the calendar opens.
struct MainScreenOpenIntent {
  static constexpr int kAnyDay = -1;

  MainScreenOpenIntent() = default;
  MainScreenOpenIntent(int year, int month) : Year(year), Month(month) {}
  explicit MainScreenOpenIntent(DateTime date) : Year(date.Year()), Month(date.Month()) {}

  int Year = 0;
  int Month = 0;
  // Kept here so that it survives being passed by value; only OpenMainScreenForResult sets it.
  int Day = kAnyDay;
};

// Opens the calendar on a day that has just been played.
struct OpenMainScreenForResult : MainScreenOpenIntent {
  OpenMainScreenForResult(int year, int month, int day) : MainScreenOpenIntent(year, month) {
    Day = day;
  }
  explicit OpenMainScreenForResult(const DailyLevel& level)
      : OpenMainScreenForResult(level.Year, level.Month, level.Day) {}
};

// The result that the bonus level's complete screen shows.
struct BonusLevelCompleteScreenOpenIntent {
  int Found = 0;
  int Total = 0;
  BonusLevelData LevelData;
};

}  // namespace lookwell
