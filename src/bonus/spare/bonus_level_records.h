#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lookwell {

// Bonus levels as lists of points, and the order to play them in. Fields are named as they are
// stored; reading throws JsonError.

struct Points {
  int id = 0;
  float x = 0;
  float y = 0;
};

struct BonusLevel {
  int levelId = 0;
  std::vector<Points> points;
};

struct BonusLevelCollection {
  static BonusLevelCollection FromJson(std::string_view text);
  std::string ToJson() const;

  std::vector<BonusLevel> bonusLevels;
};

struct Item {
  int idLevel = 0;
};

struct ModelOrderBonusLevel {
  static ModelOrderBonusLevel FromJson(std::string_view text);
  std::string ToJson() const;

  // The index wraps around at both ends. Null when the order is empty.
  const Item* GetItem(int index) const;

  std::vector<Item> order;
};

}  // namespace lookwell
