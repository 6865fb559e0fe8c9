#pragma once

#include <fmt/core.h>

#include <string>

namespace lookwell {

// The state of one month's bonus level.
struct BonusLevelData {
  bool operator==(const BonusLevelData&) const = default;

  std::string ToString() const {
    return fmt::format("[{}.{}], Available = {}", Year, Month, Available ? "True" : "False");
  }

  int Year = 0;
  int Month = 0;
  bool Available = false;  // Every stage of every day of the month is done.
  int MaxFoundDifferences = 0;
};

}  // namespace lookwell
