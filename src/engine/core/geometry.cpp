/*
 * Boxes are min and max corners, and an Affine is two axis vectors plus an origin, so composing or
 * inverting one comes down to mapping those three.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace lookwell {

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

Box Box::Intersection(const Box& other) const {
  return {glm::max(min, other.min), glm::min(max, other.max)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Box Affine::Apply(const Box& box) const {
  const Vec2 size = box.Size();
  // Absolute values keep a turned or mirrored size positive: 4 by 2 turned 90 degrees gives (0, 4)
  // + (2, 0), so 2 by 4.
  return Box::Around(Apply(box.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::operator*(const Affine& inner) const {
  // The right-hand map is applied first.
  return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-12f) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Needs the inverted axes already in place.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace lookwell
