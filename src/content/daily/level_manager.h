#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "content/daily/month_data_config.h"
#include "data/daily/config.h"
#include "engine/async/routine.h"

namespace lookwell {

struct BonusLevelData;
struct DailyLevel;

// The content of every month that the calendar has asked for, and what a day's stage needs of it.
// Main thread only.
class LevelManager : public Lifetime {
 public:
  // The game's registry: what DailyChallengeManager::LevelManager answers.
  static LevelManager& Current();

  // A month that is on the device without a download: shipped, or placed in the daily folder.
  static std::optional<MonthData> Load(int year, int month);
  static std::optional<MonthData> Load(DateTime date) { return Load(date.Year(), date.Month()); }

  // Begins anew with the current month, unless that has arrived. Earlier months wait until the
  // calendar shows them.
  Routine FetchLevels(DateTime startDate);
  // Does nothing, and never calls back, for a month that is registered already.
  void StartMonthConfigLoad(DateTime selectedMonth,
                            std::function<void(bool success)> onDownloadedMonthConfig = {});
  void OnConfigDownloaded(bool success);

  // Every registered month has arrived, and no download has failed since.
  bool LastSuccessDownloaded() const { return lastSuccessDownloaded; }
  void SetLastSuccessDownloaded(bool value) { lastSuccessDownloaded = value; }
  // Today's month is not registered.
  bool AvailableNewMonth() const;
  // Null when the month is not registered.
  const MonthData* FindMonth(int year, int month) const;

  // The object key of the stage in play; the bare folder, which never loads, when it has none.
  std::string GetLevelStageUrl(const DailyLevel& level) const;
  // The stage's own bundle name; empty when it has none.
  std::string MapperDailyLevels(const DailyLevel& level) const;
  // -1 when the month is not registered.
  int GetLevelStageNumber(const DailyLevel& level) const;
  // Today's date when the month's content does not say.
  std::string GetLevelDate(const DailyLevel& level) const;
  // 0 when the month is not registered.
  int GetBonusLevel(const BonusLevelData& bonusLevel) const;

  std::map<YearAndMonth, MonthDataConfig> MonthLevels;

 private:
  const Challenge* FindDay(const DailyLevel& level) const;
  const Level* FindBundleNames(const DailyLevel& level) const;

  bool lastSuccessDownloaded = false;
};

}  // namespace lookwell
