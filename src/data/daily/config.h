#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/daily/month_data.h"
#include "engine/graphics/sprite.h"
#include "engine/time/date_time.h"

namespace lookwell {

struct BonusLevelData;

// A year and a month number.
using YearAndMonth = std::pair<int, int>;

// The decoration of one month of the year.
struct MonthConfig {
  int Index = 0;
  std::string logoName;

  Sprite Logo() const;
};

// A text that ships with the game.
struct TextAsset {
  std::string name;
  std::string text;
};

// The daily challenge's settings, and its idea of today.
class Config {
 public:
  enum class MonthName {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
  };

  // What the calendar's screens tell each other.
  struct CalendarState {
    int countDaysInCurrentMonth = 0;
    int countCompletedDaysInCurrentMonth = 0;
    DateTime currentSelectedMonthDateTime;
    // DailyChallengeManager's StartMonth and StartYear: 0 until the remote values are in.
    int StartMonth = 0;
    int StartYear = 0;
  };

  static constexpr std::string_view ResourcesPath = "DailyChallenge";
  static constexpr std::string_view FileName = "Config";
  // In seconds.
  static constexpr int LevelLoadingAwaitTime = 20;

  static Config& Instance();
  static CalendarState& Calendar();

  static int LevelStages() { return Instance()._levelStages; }
  static int ClampStages(int stages);
  static const std::string& DataDirectoryName() { return Instance()._dataDirectoryName; }
  static const std::string& UrlFormat() { return Instance()._urlFormat; }
  static int StartYear() { return Instance()._startYear; }
  static int StarMonth() { return static_cast<int>(Instance()._startMonth); }
  static DateTime StartDate() { return DateTime(StartYear(), StarMonth(), 1); }
  static void UpdateStartMonth(int startMonth);
  static void UpdateStartYear(int year);

  // Today at midnight, or the test date of the debug tools.
  static DateTime CurrentDate();
  static DateTime GetStartDate(int countOfCalendarMonthsInThePast);
  // The number of months from the start month to this one, both included.
  static int DifferenceCurrentAndStartDate();
  // One date in each of those months, the oldest first.
  static std::vector<DateTime> GetDatesBetweenCurrentAndStartDates();

  static const std::vector<TextAsset>& BuiltInLevelsAssets() {
    return Instance()._builtInLevelsAssets;
  }
  static const std::map<YearAndMonth, MonthData>& BuiltInLevels();
  // Reads "2024-5". Throws std::invalid_argument.
  static YearAndMonth ParseMonthDataName(const std::string& name);

  static const std::vector<MonthConfig>& MonthConfigs() { return Instance()._monthConfigs; }
  // Null when the month has no decoration.
  static const MonthConfig* GetMonthConfig(int monthNumber);
  static const MonthConfig* GetMonthConfig(DateTime date) { return GetMonthConfig(date.Month()); }
  static const MonthConfig* GetMonthConfig(const BonusLevelData& bonusLevel);

  MonthName _startMonth = MonthName::January;
  int _startYear = 2020;
  int _levelStages = 3;
  std::string _urlFormat = "https://example.com/daily/{0}-{1}.json";
  std::string _dataDirectoryName = "DailyChallenge";
  std::vector<TextAsset> _builtInLevelsAssets;
  std::vector<MonthConfig> _monthConfigs;
};

}  // namespace lookwell
