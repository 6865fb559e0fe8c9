/*
 * Reads the list of shipped levels once, on construction, and unpacks a level's bundle when
 * FindLevelAsset asks for it, sharing the result among its holders.
 */
#include "content/level/built_in_levels.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources.h"
#include "platform/bundle/bundle_file.h"
#include "platform/parse_json.h"

namespace lookwell {

BuiltInLevels& BuiltInLevels::Instance() { return ProcessState<BuiltInLevels>(); }

std::shared_ptr<const LevelData> BuiltInLevels::FindLevelAsset(int level) {
  Entry* entry = FindEntry(level);
  if (!entry) return nullptr;

  auto data = entry->decoded.lock();
  if (!data) {
    const auto bundle = BundleFile::FromBytes(Resources::ReadFile(entry->bundle).value_or(""));
    // The entry keeps only a weak reference, so the level is decoded again once its last holder
    // lets go, and a failed one is tried anew at each call.
    entry->decoded = data = LevelData::ParseFrom(bundle.get());
  }
  return data;
}

BuiltInLevels::BuiltInLevels() {
  const auto file = Resources::ReadFile(fmt::format("{}/{}.json", ResourcesPath, FileName));
  try {
    const auto json = ParseJson(file.value_or(""));
    for (const auto& record : ListMember(json, "levels")) {
      Entry& entry = levels.emplace_back();
      ReadMember(record, "name", entry.name);
      ReadMember(record, "bundle", entry.bundle);
    }
  } catch (const JsonError&) {
    // Drops the records already read too: if the third fails, the first two go.
    levels.clear();
    Log::Info("[BuiltInLevels] Config is missing, created default config");
  }
}

BuiltInLevels::Entry* BuiltInLevels::FindEntry(int level) {
  // The match is exact, so 7 finds "Level7" but not "Level07"; of duplicates the first wins.
  const auto found = std::ranges::find(Levels(), fmt::format("Level{}", level), &Entry::name);
  return found == Levels().end() ? nullptr : &*found;
}

}  // namespace lookwell
