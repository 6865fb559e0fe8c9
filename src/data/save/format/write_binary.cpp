/*
 * Turns a GameSave payload into MS-NRBF bytes. The Encode overloads build a tree of typed nrbf
 * values from the leaves up, and ToBinary serializes the finished tree. Unlike JSON, the format
 * needs a type even where there is no value, so nulls and lists are created with the class they
 * would have held. The member names are the ones the binary reader looks up; a name changed on one
 * side only would be read back as zero, false or empty.
 */
#include "data/save/format/binary_names.h"
#include "data/save/format/save_format.h"
#include "data/save/game_save.h"
#include "platform/nrbf/writer.h"

namespace lookwell {
namespace {

using namespace binary_names;
using nrbf::Type;
using nrbf::Value;

Type Class(const char* name) { return Type::Class(name, kLibrary); }

Value Object(const char* className, std::vector<Value::Member> members) {
  return Value::Object(Class(className), std::move(members));
}

Value Encode(bool value) { return Value::Boolean(value); }
Value Encode(int value) { return Value::Int32(value); }

Value Encode(const Month& month) {
  return Object(kMonth, {{"_year", Encode(month._year)}, {"_month", Encode(month._month)}});
}

Value Encode(const Year& day) {
  return Object(kYear, {
                           {"_year", Encode(day._year)},
                           {"_month", Encode(day._month)},
                           {"_day", Encode(day._day)},
                       });
}

Value Encode(const DailyLevelInfoModel& info) {
  return Object(kDayInfo, {
                              {"CompletedStages", Encode(info.CompletedStages)},
                              {"IsStarted", Encode(info.IsStarted)},
                          });
}

Value Encode(const BonusLevelModel& info) {
  return Object(kMonthInfo, {{"MaxFoundDifferences", Encode(info.MaxFoundDifferences)}});
}

Value Encode(const DailyDayData& entry) {
  return Object(kDayEntry, {{"year", Encode(entry.year)}, {"infoModel", Encode(entry.infoModel)}});
}

Value Encode(const MonthBonusData& entry) {
  return Object(kMonthEntry,
                {{"month", Encode(entry.month)}, {"infoModel", Encode(entry.infoModel)}});
}

// Declared ahead of List, which calls Encode on its elements. Functions in an unnamed namespace
// are not found by argument-dependent lookup when the template is instantiated, so every element
// overload has to be visible before List is defined.
Value Encode(const ZoomItLevelData& level);

// The element type is passed in because an empty vector has no item to take it from.
template <typename Entry>
Value List(const Type& element, const std::vector<Entry>& entries) {
  std::vector<Value> items;
  for (const auto& entry : entries) items.push_back(Encode(entry));
  return Value::List(element, std::move(items));
}

Value Encode(const ZoomItLevelData& level) {
  const Value month = level.zoomItData ? Encode(*level.zoomItData) : Value::Null(Class(kMonth));
  return Object(kZoomItLevel, {
                                  {"zoomItData", month},
                                  {"foundedItems", List(Type::Boolean(), level.foundedItems)},
                              });
}

// The migration has emptied the legacy dictionaries, but readers still expect their members.
Value NoDictionary(std::size_t keyParts, const char* valueClass) {
  const Type key = Type::ValueTuple(std::vector(keyParts, Type::Int32()));
  return Value::Null(Type::Dictionary(key, Class(valueClass)));
}

Value Encode(const DailyChallengeModel& model) {
  return Object(
      kDailyModel,
      {
          {"NeedShowWelcomePopup", Encode(model.NeedShowWelcomePopup)},
          {"NeedShowBonusWelcomePopup", Encode(model.NeedShowBonusWelcomePopup)},
          {"NeedShowFirstBonusWelcomePopup", Encode(model.NeedShowFirstBonusWelcomePopup)},
          {"NeedShowAdPopup", Encode(model.NeedShowAdPopup)},
          {"NeedAutoStartLevel", Encode(model.NeedAutoStartLevel)},
          {"LastOpenTime", Value::LocalDateTime(model.LastOpenTime.Ticks())},
          {"Days", NoDictionary(3, kDayInfo)},
          {"BonusLevels", NoDictionary(2, kMonthInfo)},
          {"NewDays", List(Class(kDayEntry), model.NewDays)},
          {"NewBonusLevels", List(Class(kMonthEntry), model.NewBonusLevels)},
      });
}

Value Encode(const GameSaveModel& model) {
  const auto& zoomIt = model.zoomItLevelsProgress;
  const auto& daily = model.remoteDailyChallengeData;
  const Type zoomItType = Class(kZoomItLevel);
  return Object(
      kGameSaveModel,
      {
          {"LevelNumber", Encode(model.LevelNumber)},
          {"IsSounds", Encode(model.IsSounds)},
          {"IsMusic", Encode(model.IsMusic)},
          {"BonusFreezeCount", Encode(model.BonusFreezeCount)},
          {"BonusHintCount", Encode(model.BonusHintCount)},
          {"IsVibro", Encode(model.IsVibro)},
          {"FoundedHiddenItems", Encode(model.FoundedHiddenItems)},
          {"zoomItLevelsProgress",
           zoomIt ? List(zoomItType, *zoomIt) : Value::Null(Type::List(zoomItType))},
          {"remoteDailyChallengeData", daily ? Encode(*daily) : Value::Null(Class(kDailyModel))},
      });
}

}  // namespace

std::string SaveFormat::ToBinary(const GameSave& payload) {
  // A payload without a model is still written, with a null GameData, and is read back as a null
  // pointer.
  const auto& model = payload.GameData;
  return Object(kGameSave,
                {{"GameData", model ? Encode(*model) : Value::Null(Class(kGameSaveModel))}})
      .Serialize();
}

}  // namespace lookwell
