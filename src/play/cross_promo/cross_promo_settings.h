#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace lookwell {

// One of the maker's other games.
struct CrossPromoItem {
  Sprite SpriteIcon;
  // Shown instead, when there is one.
  Sprite AndroidSpecificIcon;
  std::string NameKey;
  std::string DescriptionKey;
  std::string LinkIos;
  std::string LinkAndroid;
};

// The games that the more-games page lists.
struct CrossPromoSettings {
  static constexpr char kResourceName[] = "CrossPromoSettings";

  // Without the resource, the list is empty.
  static const CrossPromoSettings& Instance();
  static const std::vector<CrossPromoItem>& Items() { return Instance().items; }

  std::vector<CrossPromoItem> items;
};

}  // namespace lookwell
