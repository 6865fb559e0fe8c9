#pragma once

#include <optional>
#include <string>

#include "data/daily/bonus_level_data.h"
#include "data/daily/daily_level.h"

namespace lookwell {

// A day's stage that is to be played, with what its month's content says of it.
struct DailyLevelChossedEventArgs {
  std::string ToString() const;

  DailyLevel LevelData;
  // The stage; -1 when the month is not registered.
  int LevelNumber = 0;
  // The object key of the stage's bundle.
  std::string LevelUrl;
  std::optional<std::string> NewLevelUrl;
  std::string LevelDate;
};

// A month whose bonus level is to be played.
struct BonusLevelChossedEventArgs {
  std::string ToString() const;

  BonusLevelData LevelData;
  int LevelNumber = 0;
};

}  // namespace lookwell
