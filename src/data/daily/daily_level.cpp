/*
 * Builds the value for one day and stage; both constructors here pass the stage through
 * Config::ClampStages.
 */
#include "data/daily/daily_level.h"

#include <fmt/core.h>

#include "data/daily/config.h"
#include "data/daily/daily_level_view_data.h"

namespace lookwell {

DailyLevel::DailyLevel(int year, int month, int day, int stage)
    : Year(year), Month(month), Day(day), InfoModel{Config::ClampStages(stage)} {}

DailyLevel::DailyLevel(const DailyLevelViewData& view)
    : DailyLevel(view.Year, view.Month, view.Day, view.CompletedStages) {}

DailyLevel DailyLevel::GetNextStage() const {
  // With three stages, 2 leads to 3 and 3 stays 3, because the constructor clamps. IsStarted
  // returns to false.
  return {Year, Month, Day, InfoModel.CompletedStages + 1};
}

std::string DailyLevel::ToString() const {
  return fmt::format("[{}.{}.{}] Stage = {}", Year, Month, Day, InfoModel.CompletedStages);
}

}  // namespace lookwell
