/*
 * Loads the daily challenge's settings from JSON, forces the numbers into usable ranges, and
 * answers questions about dates and months from them. Settings, calendar state and built-in months
 * live in process state; building the months asks for the settings, which hold their texts.
 * UpdateStartMonth and UpdateStartYear change the shared settings in place, so later StartDate()
 * calls see the new values. The list of calendar months is counted from Calendar().StartMonth
 * instead, a separate field.
 */
#include "data/daily/config.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "data/config/config_manager.h"
#include "data/daily/bonus_level_data.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources.h"
#include "engine/time/clock.h"
#include "platform/parse_json.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

constexpr int kEarliestStartYear = 1971;
// Keeps a wild remote value within the dates that exist.
constexpr int kMaxMonthsAway = 1200;
constexpr std::array kMonthNames = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};

Config ReadConfig(std::string_view text) {
  const auto json = ParseJson(text);
  Config config;
  int startMonth = 1;
  ReadMember(json, "startMonth", startMonth);
  ReadMember(json, "startYear", config._startYear);
  ReadMember(json, "levelStages", config._levelStages);
  ReadMember(json, "urlFormat", config._urlFormat);
  ReadMember(json, "dataDirectoryName", config._dataDirectoryName);
  // The month is read as a plain int and clamped before the cast, so a 0 becomes January and a 15
  // December.
  config._startMonth = static_cast<Config::MonthName>(std::clamp(startMonth, 1, 12));
  config._startYear = std::max(config._startYear, kEarliestStartYear);
  // With a limit of 0, a day without progress would already count as completed, and a negative one
  // would break the bounds std::clamp needs in ClampStages.
  config._levelStages = std::max(config._levelStages, 1);

  for (const auto& entry : ListMember(json, "builtInMonths")) {
    auto& asset = config._builtInLevelsAssets.emplace_back();
    ReadMember(entry, "name", asset.name);
    // The name serves twice, so it must be read first: "2024-5" gives the file
    // "DailyChallenge/2024-5.json" here and the key (2024, 5) in BuiltInMonths.
    const auto file = fmt::format("{}/{}.json", Config::ResourcesPath, asset.name);
    asset.text = Resources::ReadFile(file).value_or("");
  }
  for (const auto& entry : ListMember(json, "monthConfigs")) {
    auto& month = config._monthConfigs.emplace_back();
    ReadMember(entry, "index", month.Index);
    ReadMember(entry, "logo", month.logoName);
  }
  return config;
}

struct LoadedConfig {
  LoadedConfig() {
    const auto file = fmt::format("{}/{}.json", Config::ResourcesPath, Config::FileName);
    try {
      // The assignment happens only after the whole text is read, so an error leaves the defaults
      // untouched rather than half replaced.
      config = ReadConfig(Resources::ReadFile(file).value_or(""));
    } catch (const JsonError&) {
      Log::Info("[DailyChallenge] Config is missing, created default config");
    }
  }

  Config config;
};

struct BuiltInMonths {
  BuiltInMonths() {
    for (const auto& asset : Config::BuiltInLevelsAssets()) {
      try {
        // Both arguments are evaluated before the insertion, so a bad name or text adds nothing.
        // Of two assets for the same month the first one stays.
        months.emplace(Config::ParseMonthDataName(asset.name), MonthData::FromJson(asset.text));
      } catch (const std::exception&) {
        // The month is then downloaded like any other.
      }
    }
  }

  std::map<YearAndMonth, MonthData> months;
};

}  // namespace

Sprite MonthConfig::Logo() const { return Resources::LoadSprite(logoName); }

Config& Config::Instance() { return ProcessState<LoadedConfig>().config; }

Config::CalendarState& Config::Calendar() { return ProcessState<CalendarState>(); }

int Config::ClampStages(int stages) { return std::clamp(stages, 0, LevelStages()); }

void Config::UpdateStartMonth(int startMonth) {
  Instance()._startMonth = static_cast<MonthName>(startMonth);
  const bool hasName = startMonth >= 1 && startMonth <= 12;
  // The table starts at 0, so month 5 reads slot 4, "May"; a number without a name is logged as
  // digits.
  Log::Info("START MONTH: {}", hasName ? kMonthNames[startMonth - 1] : std::to_string(startMonth));
}

void Config::UpdateStartYear(int year) {
  Instance()._startYear = year;
  Log::Info("START Year: {}", year);
}

DateTime Config::CurrentDate() {
  const DateTime today = Clock::Today();
  if (ConfigManager::isTestContentMode() != 1) return today;

  const int month = Preferences::GetInt("SetDateOnClickM", 1);
  const int day = Preferences::GetInt("SetDateOnClickD", 1);
  // The test date takes the device's year. A pair that does not exist, such as February 30, falls
  // back to today.
  return DateTime::IsValidDate(today.Year(), month, day) ? DateTime(today.Year(), month, day)
                                                         : today;
}

DateTime Config::GetStartDate(int countOfCalendarMonthsInThePast) {
  // Clamping comes before the negation, which would overflow for the smallest int. A count of 3
  // goes three months back, a negative one goes forward.
  return Clock::Today().AddMonths(
      -std::clamp(countOfCalendarMonthsInThePast, -kMaxMonthsAway, kMaxMonthsAway));
}

int Config::DifferenceCurrentAndStartDate() {
  // In May with a StartMonth of 3, going back three months gives February, and 2 + 1 = 3 counts
  // March, April and May.
  return Clock::Today().AddMonths(-Calendar().StartMonth).Month() + 1;
}

std::vector<DateTime> Config::GetDatesBetweenCurrentAndStartDates() {
  std::vector<DateTime> dates;
  // For three months, back runs 2, 1, 0, which puts today last.
  for (int back = DifferenceCurrentAndStartDate() - 1; back >= 0; --back) {
    dates.push_back(Clock::Today().AddMonths(-back));
  }
  return dates;
}

const std::map<YearAndMonth, MonthData>& Config::BuiltInLevels() {
  return ProcessState<BuiltInMonths>().months;
}

YearAndMonth Config::ParseMonthDataName(const std::string& name) {
  YearAndMonth month;
  char next = '-';
  // Nine characters at most per number keep both within an int. The preset '-' survives when the
  // text ends after the month, so "2024-5" and "2024-5-a" pass, while "2024-5x" and "2024" throw.
  if (std::sscanf(name.c_str(), "%9d-%9d%c", &month.first, &month.second, &next) < 2 ||
      next != '-') {
    throw std::invalid_argument(fmt::format("\"{}\" names no month", name));
  }
  return month;
}

const MonthConfig* Config::GetMonthConfig(int monthNumber) {
  // The first entry with the number wins. The pointer leads into the settings' own vector, so it
  // must not outlive a change to that list.
  const auto found = std::ranges::find(MonthConfigs(), monthNumber, &MonthConfig::Index);
  return found == MonthConfigs().end() ? nullptr : &*found;
}

const MonthConfig* Config::GetMonthConfig(const BonusLevelData& bonusLevel) {
  return GetMonthConfig(bonusLevel.Month);
}

}  // namespace lookwell
