#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/graphics/sprite.h"

namespace lookwell {

// One thing to find in a level's picture.
struct HiddenItem {
  // Copies of one object share it.
  std::string id;
  Sprite spriteLevel;
  Sprite spriteUi;
  Vec2 coords{0};
  Vec2 offset{0};

  const std::string& Id() const { return id; }
  const Sprite& LevelSprite() const { return spriteLevel; }
  const Sprite& UiSprite() const { return spriteUi; }
  Vec2 Coords() const { return coords; }
  Vec2 Offset() const { return offset; }
  // The centre of the level sprite, in pixels of the background from its centre, y up.
  Vec2 Position() const { return coords + offset; }

  void SetId(std::string value) { id = std::move(value); }
  void SetLevelSprite(Sprite value) { spriteLevel = std::move(value); }
  void SetUiSprite(Sprite value) { spriteUi = std::move(value); }
  void SetCoords(Vec2 value) { coords = value; }
  void SetOffset(Vec2 value) { offset = value; }
};

}  // namespace lookwell
