#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lookwell {

// One entry of the level catalogue.
struct LevelItem {
  // Carried in the file; the order of the entries is what counts.
  std::string position;
  // The bundle's key, such as "content/beach/beach_24".
  std::string path;

  const std::string& Path() const { return path; }
  void SetPath(std::string value) { path = std::move(value); }
  void SetPosition(std::string value) { position = std::move(value); }
};

// The level catalogue as "order.json" holds it.
struct LevelOrder {
  // Level 1 first.
  std::vector<LevelItem> levels;

  const std::vector<LevelItem>& Levels() const { return levels; }

  // Throws JsonError.
  static LevelOrder FromJson(std::string_view text);
};

}  // namespace lookwell
