/*
 * Combines a day's stored progress with the stage limit and today's date. AvailableDay is fixed at
 * construction, while Completed() asks for the limit on each call.
 */
#include "data/daily/daily_level_view_data.h"

#include <tuple>

#include "data/daily/config.h"

namespace lookwell {
namespace {

bool HasCome(int year, int month, int day) {
  const DateTime today = Config::CurrentDate();
  // Tuples compare the year first, then the month, then the day, so 2024-5-31 comes before
  // 2024-6-1.
  return std::tuple(year, month, day) <= std::tuple(today.Year(), today.Month(), today.Day());
}

}  // namespace

DailyLevelViewData::DailyLevelViewData(int year, int month, int day,
                                       const DailyLevelInfoModel& info)
    : Year(year),
      Month(month),
      Day(day),
      CompletedStages(Config::ClampStages(info.CompletedStages)),
      IsStarted(info.IsStarted),
      AvailableDay(HasCome(year, month, day)) {}

DailyLevelViewData::DailyLevelViewData(const DailyLevel& level)
    : DailyLevelViewData(level.Year, level.Month, level.Day, level.InfoModel) {}

bool DailyLevelViewData::Completed() const { return CompletedStages >= Config::LevelStages(); }

}  // namespace lookwell
