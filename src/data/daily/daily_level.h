#pragma once

#include <string>

#include "data/daily/daily_challenge_model.h"

namespace lookwell {

struct DailyLevelViewData;

// One day in play. On its way into play, InfoModel.CompletedStages is the stage to play, from 1.
struct DailyLevel {
  DailyLevel() = default;
  DailyLevel(int year, int month, int day, int stage);
  explicit DailyLevel(const DailyLevelViewData& view);

  bool operator==(const DailyLevel&) const = default;

  // Stays on the last stage.
  DailyLevel GetNextStage() const;
  std::string ToString() const;

  int Year = 0;
  int Month = 0;
  int Day = 0;
  DailyLevelInfoModel InfoModel;
};

}  // namespace lookwell
