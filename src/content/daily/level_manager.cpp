/*
 * Keeps the registered months of the daily challenge and turns a day's stage into the object key
 * of its bundle. StartMonthConfigLoad puts a MonthDataConfig, seeded by Load, into MonthLevels,
 * and its Downloaded event comes back to OnConfigDownloaded. The lookups run from FindMonth
 * through FindDay to FindBundleNames and end in a fallback value where one finds nothing.
 */
#include "content/daily/level_manager.h"

#include <algorithm>

#include "data/daily/bonus_level_data.h"
#include "data/daily/daily_level.h"
#include "engine/core/process_state.h"
#include "engine/time/clock.h"
#include "foundation/logger.h"
#include "platform/files.h"

namespace lookwell {

LevelManager& LevelManager::Current() { return ProcessState<LevelManager>(); }

std::optional<MonthData> LevelManager::Load(int year, int month) {
  const auto& shipped = Config::BuiltInLevels();
  if (const auto found = shipped.find({year, month}); found != shipped.end()) return found->second;

  // The daily folder itself, not its MonthConfigs subfolder, which holds the cached downloads.
  const auto file = BaseConfig::rootPath() / Config::DataDirectoryName() /
                    MonthDataConfig::FileNameOf(year, month);
  if (!Files::Exists(file)) return std::nullopt;
  try {
    return MonthData::FromJson(Files::Read(file));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

Routine LevelManager::FetchLevels(DateTime /*startDate*/) {
  // On 1 June a registry that holds only May lacks today's month, so loading starts even though
  // the last download succeeded.
  if (lastSuccessDownloaded && !AvailableNewMonth()) co_return;
  // Lets a month that failed be tried again, since StartMonthConfigLoad passes over what is
  // registered. Pointers from FindMonth end here.
  MonthLevels.clear();
  StartMonthConfigLoad(Config::CurrentDate());
}

void LevelManager::StartMonthConfigLoad(DateTime selectedMonth,
                                        std::function<void(bool)> onDownloadedMonthConfig) {
  const int year = selectedMonth.Year();
  const int month = selectedMonth.Month();
  if (FindMonth(year, month)) return;

  MonthDataConfig& config =
      MonthLevels.try_emplace({year, month}, Load(year, month), year, month).first->second;
  // Subscribed before Load, so that an outcome raised within that call is heard too.
  config.Downloaded.Subscribe(*this, [this](bool success) { OnConfigDownloaded(success); });
  if (onDownloadedMonthConfig) config.Downloaded.Subscribe(*this, onDownloadedMonthConfig);
  config.Load();
}

void LevelManager::OnConfigDownloaded(bool success) {
  const auto hasArrived = [](const auto& entry) {
    return entry.second.State == BaseConfig::ConfigState::FromRemote;
  };
  // A failure clears the flag at once, but a success sets it only when every month is in: with May
  // arrived and June still loading it keeps its value.
  if (!success || std::ranges::all_of(MonthLevels, hasArrived)) lastSuccessDownloaded = success;
}

bool LevelManager::AvailableNewMonth() const {
  const DateTime today = Config::CurrentDate();
  return !FindMonth(today.Year(), today.Month());
}

const MonthData* LevelManager::FindMonth(int year, int month) const {
  const auto found = MonthLevels.find({year, month});
  return found == MonthLevels.end() ? nullptr : &found->second.Data();
}

std::string LevelManager::GetLevelStageUrl(const DailyLevel& level) const {
  const Level* names = FindBundleNames(level);
  const bool hasLargePicture = names && names->challenge_level_1_30;
  return "Android/daily/" +
         (hasLargePicture ? *names->challenge_level_1_30 : MapperDailyLevels(level));
}

std::string LevelManager::MapperDailyLevels(const DailyLevel& level) const {
  const Level* names = FindBundleNames(level);
  if (!names) {
    Utilities::Logger::Msg(
        "Month data empty or key not in month levels. Return empty path to daily");
    return "";
  }
  switch (level.InfoModel.CompletedStages) {
    case 1: return names->challenge_level_1.value_or("");
    case 2: return names->challenge_level_2.value_or("");
    case 3: return names->challenge_level_3.value_or("");
    default: return "";
  }
}

int LevelManager::GetLevelStageNumber(const DailyLevel& level) const {
  return FindMonth(level.Year, level.Month) ? level.InfoModel.CompletedStages : -1;
}

std::string LevelManager::GetLevelDate(const DailyLevel& level) const {
  const Challenge* day = FindDay(level);
  return day ? day->date : Clock::Today().Format("%m/%d/%Y %H:%M:%S");
}

// A registered month that still holds its placeholder gives 1, the id set by the MonthDataConfig
// constructor.
int LevelManager::GetBonusLevel(const BonusLevelData& bonusLevel) const {
  const MonthData* month = FindMonth(bonusLevel.Year, bonusLevel.Month);
  return month ? month->bonus_level.bonus_level_id : 0;
}

const Challenge* LevelManager::FindDay(const DailyLevel& level) const {
  const MonthData* month = FindMonth(level.Year, level.Month);
  return month ? month->ChallengeOf(level.Day) : nullptr;
}

const Level* LevelManager::FindBundleNames(const DailyLevel& level) const {
  const Challenge* day = FindDay(level);
  // FindDay goes first: a day it finds proves the month registered, so FindMonth is not null here.
  // IsLoaded keeps out the placeholder's days.
  if (!day || day->levels.empty() || !FindMonth(level.Year, level.Month)->IsLoaded()) {
    return nullptr;
  }
  return &day->levels.front();
}

}  // namespace lookwell
