#include <nlohmann/json.hpp>

#include "data/save/format/iso_date_time.h"
#include "data/save/format/save_format.h"
#include "data/save/game_save.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

Json Encode(const Month& month) { return {{"_year", month._year}, {"_month", month._month}}; }

Json Encode(const DailyDayData& entry) {
  const auto& [day, info] = entry;
  return {
      {"year", {{"_year", day._year}, {"_month", day._month}, {"_day", day._day}}},
      {"infoModel", {{"CompletedStages", info.CompletedStages}, {"IsStarted", info.IsStarted}}},
  };
}

Json Encode(const MonthBonusData& entry) {
  return {
      {"month", Encode(entry.month)},
      {"infoModel", {{"MaxFoundDifferences", entry.infoModel.MaxFoundDifferences}}},
  };
}

Json Encode(const ZoomItLevelData& level) {
  return {
      {"zoomItData", level.zoomItData ? Encode(*level.zoomItData) : Json()},
      {"foundedItems", level.foundedItems},
  };
}

template <typename Entry>
Json Encode(const std::vector<Entry>& entries) {
  Json list = Json::array();
  for (const Entry& entry : entries) list.push_back(Encode(entry));
  return list;
}

Json Encode(const DailyChallengeModel& model) {
  return {
      {"NeedShowWelcomePopup", model.NeedShowWelcomePopup},
      {"NeedShowBonusWelcomePopup", model.NeedShowBonusWelcomePopup},
      {"NeedShowFirstBonusWelcomePopup", model.NeedShowFirstBonusWelcomePopup},
      {"NeedShowAdPopup", model.NeedShowAdPopup},
      {"NeedAutoStartLevel", model.NeedAutoStartLevel},
      {"LastOpenTime", FormatIsoDateTime(model.LastOpenTime)},
      {"NewDays", Encode(model.NewDays)},
      {"NewBonusLevels", Encode(model.NewBonusLevels)},
  };
}

Json Encode(const GameSaveModel& model) {
  const auto& zoomIt = model.zoomItLevelsProgress;
  const auto& daily = model.remoteDailyChallengeData;
  return {
      {"LevelNumber", model.LevelNumber},
      {"IsSounds", model.IsSounds},
      {"IsMusic", model.IsMusic},
      {"BonusFreezeCount", model.BonusFreezeCount},
      {"BonusHintCount", model.BonusHintCount},
      {"IsVibro", model.IsVibro},
      {"FoundedHiddenItems", model.FoundedHiddenItems},
      {"zoomItLevelsProgress", zoomIt ? Encode(*zoomIt) : Json()},
      {"remoteDailyChallengeData", daily ? Encode(*daily) : Json()},
  };
}

}  // namespace

std::string SaveFormat::ToJson(const GameSaveModel& model) { return Encode(model).dump(); }

std::string SaveFormat::ToJson(const DailyChallengeModel& model) { return Encode(model).dump(); }

std::string SaveFormat::ToJson(const GameSave& payload) {
  return Json{{"GameData", payload.GameData ? Encode(*payload.GameData) : Json()}}.dump();
}

}  // namespace lookwell
