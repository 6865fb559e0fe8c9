#pragma once

#include <vector>

#include "data/daily/month.h"
#include "data/daily/year.h"
#include "engine/time/date_time.h"

namespace lookwell {

struct DailyLevelInfoModel {
  bool operator==(const DailyLevelInfoModel&) const = default;

  int CompletedStages = 0;
  bool IsStarted = false;
};

struct BonusLevelModel {
  int MaxFoundDifferences = 0;
};

struct DailyDayData {
  Year year;
  DailyLevelInfoModel infoModel;
};

struct MonthBonusData {
  Month month;
  BonusLevelModel infoModel;
};

// The daily challenge's progress as it is stored. The field names are those of the files.
struct DailyChallengeModel {
  bool NeedShowWelcomePopup = true;
  bool NeedShowBonusWelcomePopup = true;
  bool NeedShowFirstBonusWelcomePopup = false;
  bool NeedShowAdPopup = true;
  bool NeedAutoStartLevel = true;
  DateTime LastOpenTime;
  std::vector<DailyDayData> NewDays;
  std::vector<MonthBonusData> NewBonusLevels;

  // The legacy file's dictionaries, in their order. They hold entries only until the migration.
  std::vector<DailyDayData> Days;
  std::vector<MonthBonusData> BonusLevels;
};

}  // namespace lookwell
