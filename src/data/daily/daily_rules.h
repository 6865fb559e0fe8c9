#pragma once

#include <functional>

#include "engine/time/date_time.h"

namespace lookwell {

// What the daily records need of the daily settings, which lie above them. Until start-up connects
// those, a day has three stages and today is the device's date.
class DailyRules {
 public:
  static void Connect(std::function<int()> levelStages, std::function<DateTime()> currentDate);

  static int LevelStages();
  static DateTime CurrentDate();
  static int ClampStages(int stages);
};

}  // namespace lookwell
