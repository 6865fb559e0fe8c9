#pragma once

#include <glm/ext/vector_float2.hpp>

namespace lookwell {

using Vec2 = glm::vec2;

float Length(Vec2 vector);

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// An upright rectangle.
struct Box {
  static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Box Intersection(const Box& other) const;
  bool operator==(const Box&) const = default;

  Vec2 min{0};
  Vec2 max{0};
};

// Maps points of one plane into another: where the two axes and the origin land.
struct Affine {
  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Vec2 ApplyToVector(Vec2 vector) const { return x * vector.x + y * vector.y; }
  // The upright bounds of where the box lands.
  Box Apply(const Box& box) const;
  Affine operator*(const Affine& inner) const;
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A map that collapses the plane has no inverse; everything then lands on the origin.
  Affine Inverse() const;

  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};
};

}  // namespace lookwell
