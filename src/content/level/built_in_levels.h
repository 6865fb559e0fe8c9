#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/level/level_data.h"

namespace lookwell {

// The levels that ship with the game. Each stays packed until it is asked for, and decoded only
// while someone holds it.
class BuiltInLevels {
 public:
  struct Entry {
    // "Level" and the level's number.
    std::string name;
    // The resource that holds its bundle.
    std::string bundle;
    std::weak_ptr<const LevelData> decoded;
  };

  static constexpr std::string_view ResourcesPath = "Levels";
  static constexpr std::string_view FileName = "BuiltInLevels";

  static BuiltInLevels& Instance();
  static std::vector<Entry>& Levels() { return Instance().levels; }

  // Null when that level, counted from 1, is not built in.
  static std::shared_ptr<const LevelData> FindLevelAsset(int level);
  // For those who do not need the pictures: decodes nothing.
  static bool Contains(int level) { return FindEntry(level) != nullptr; }

  BuiltInLevels();

 private:
  static Entry* FindEntry(int level);

  std::vector<Entry> levels;
};

}  // namespace lookwell
