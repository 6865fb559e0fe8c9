#pragma once

#include <glm/vec3.hpp>

namespace lookwell {

// World units, with x to the right, y up and z away from a camera that has not been turned.
using Vec3 = glm::vec3;

struct Ray {
  Vec3 PointAt(float distance) const { return origin + direction * distance; }

  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

struct Plane {
  // How far along the ray the plane lies: negative when it lies behind, 0 when they are parallel.
  float DistanceAlong(const Ray& ray) const;

  Vec3 normal{0, 1, 0};
  Vec3 point{0};
};

// An upright box.
struct Bounds {
  Vec3 Center() const { return (min + max) / 2.f; }

  Vec3 min{0};
  Vec3 max{0};
};

}  // namespace lookwell
