#include "data/config/level_order.h"

#include <nlohmann/json.hpp>

#include "platform/parse_json.h"

namespace lookwell {

LevelOrder LevelOrder::FromJson(std::string_view text) {
  const auto json = ParseJson(text);
  LevelOrder order;
  for (const auto& entry : ListMember(json, "levels")) {
    auto& item = order.levels.emplace_back();
    // Nothing reads the position, so one that is written as a number does no harm.
    const auto* position = FindMember(entry, "position");
    if (position && position->is_string()) item.position = *position;
    ReadMember(entry, "path", item.path);
  }
  return order;
}

}  // namespace lookwell
