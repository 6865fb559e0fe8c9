#pragma once

#include "data/daily/daily_level.h"

namespace lookwell {

// The state of one day as the calendar shows it. Computed, never stored.
struct DailyLevelViewData {
  DailyLevelViewData(int year, int month, int day, const DailyLevelInfoModel& info);
  explicit DailyLevelViewData(const DailyLevel& level);

  bool Completed() const;

  int Year;
  int Month;
  int Day;
  int CompletedStages;
  bool IsStarted;
  bool AvailableDay;  // Today or earlier.
};

}  // namespace lookwell
