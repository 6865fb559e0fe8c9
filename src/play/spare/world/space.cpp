/*
 * Finds where a ray meets a plane, from its distance to the plane and its approach along the
 * normal.
 */
#include "play/spare/world/space.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace lookwell {

float Plane::DistanceAlong(const Ray& ray) const {
  constexpr float kParallel = 1e-6f;
  const float approach = glm::dot(ray.direction, normal);
  // From y 9 straight down to a plane at y -1, it is -10 / -1 = 10.
  return std::abs(approach) < kParallel ? 0 : glm::dot(point - ray.origin, normal) / approach;
}

}  // namespace lookwell
