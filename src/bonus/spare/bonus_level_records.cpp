/*
 * Converts two kinds of record to and from JSON text: bonus levels with their points, and an
 * ordered list of level ids. Reading adds an empty entry for each list element and then fills it
 * from the members, while writing uses the same member names, so a name must be changed in both
 * directions together.
 */
#include "bonus/spare/bonus_level_records.h"

#include <nlohmann/json.hpp>

#include "platform/parse_json.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

// A missing member gives 0, but one that is present with another type, such as the string "1.5",
// throws JsonError.
float ReadNumber(const Json& record, const char* name) {
  const Json* number = FindMember(record, name);
  if (number && !number->is_number()) throw JsonError(std::string(name) + " is not a number");
  return number ? number->get<float>() : 0;
}

}  // namespace

BonusLevelCollection BonusLevelCollection::FromJson(std::string_view text) {
  const Json json = ParseJson(text);
  BonusLevelCollection collection;
  for (const Json& record : ListMember(json, "bonusLevels")) {
    BonusLevel& level = collection.bonusLevels.emplace_back();
    ReadMember(record, "levelId", level.levelId);
    for (const Json& point : ListMember(record, "points")) {
      level.points.push_back({.x = ReadNumber(point, "x"), .y = ReadNumber(point, "y")});
      // The id goes into the point just added, so this must follow the push_back.
      ReadMember(point, "id", level.points.back().id);
    }
  }
  return collection;
}

std::string BonusLevelCollection::ToJson() const {
  Json levels = Json::array();
  for (const BonusLevel& level : bonusLevels) {
    Json points = Json::array();
    // The names bind by position and so depend on the order in which the point declares its
    // fields.
    for (const auto& [id, x, y] : level.points) points.push_back({{"id", id}, {"x", x}, {"y", y}});
    levels.push_back({{"levelId", level.levelId}, {"points", points}});
  }
  return Json{{"bonusLevels", levels}}.dump();
}

ModelOrderBonusLevel ModelOrderBonusLevel::FromJson(std::string_view text) {
  const Json json = ParseJson(text);
  ModelOrderBonusLevel model;
  for (const Json& record : ListMember(json, "order")) {
    ReadMember(record, "idLevel", model.order.emplace_back().idLevel);
  }
  return model;
}

std::string ModelOrderBonusLevel::ToJson() const {
  Json items = Json::array();
  for (const Item& item : order) items.push_back({{"idLevel", item.idLevel}});
  return Json{{"order", items}}.dump();
}

const Item* ModelOrderBonusLevel::GetItem(int index) const {
  const int count = static_cast<int>(order.size());
  // Wraps round in both directions: with 3 items, index 3 gives 0, and -1 gives (-1 + 3) % 3 = 2.
  // The pointer leads into order, so changing that list can invalidate it.
  return count == 0 ? nullptr : &order[(index % count + count) % count];
}

}  // namespace lookwell
