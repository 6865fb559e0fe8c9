#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/widgets/graphic.h"

namespace lookwell {

// Makes the rectangle of an object with a WorldTransform solid, for pointers and for rays.
class Collider2D : public Graphic {
 public:
  explicit Collider2D(std::string tag = {}) : tag(std::move(tag)) {}

  // The active colliders that a ray meets within that distance, those that it starts in included.
  static std::vector<Collider2D*> RaycastAll(Vec2 origin, Vec2 direction, float distance);

  // On the world's x and y axes.
  Box Area() const;

  const std::string tag;
};

}  // namespace lookwell
