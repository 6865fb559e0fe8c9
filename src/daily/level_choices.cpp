/*
 * Writes the two level choices as single lines of text; the daily one leaves out NewLevelUrl even
 * when it is set.
 */
#include "daily/level_choices.h"

#include <fmt/core.h>

namespace lookwell {

std::string DailyLevelChossedEventArgs::ToString() const {
  return fmt::format("DailyLevelData: {0}, LevelNumber: {1}, LevelUrl: {2}, LevelDate: {3}",
                     LevelData.ToString(), LevelNumber, LevelUrl, LevelDate);
}

std::string BonusLevelChossedEventArgs::ToString() const {
  return fmt::format("BonusLevelData: {0}, LevelNumber: {1}", LevelData.ToString(), LevelNumber);
}

}  // namespace lookwell
