/*
 * Finds the active colliders on a line segment by testing each one's box in the world. RaycastAll
 * turns its ray into a start and a travel, and Crosses clips that travel against the box one axis
 * at a time.
 */
#include "play/spare/world/collider_2d.h"

#include <algorithm>

#include "engine/objects/game_object.h"
#include "engine/objects/world.h"
#include "play/spare/world/world_transform.h"

namespace lookwell {
namespace {

bool Crosses(const Box& box, Vec2 from, Vec2 travel) {
  // The share of the travel that lies between the box's edges on every axis so far.
  float enters = 0;
  float leaves = 1;
  for (int axis : {0, 1}) {
    const float toMin = box.min[axis] - from[axis];
    const float toMax = box.max[axis] - from[axis];
    if (travel[axis] == 0) {
      // Without travel on this axis there is nothing to divide by, so the start itself must lie
      // between the edges.
      if (toMin > 0 || toMax < 0) return false;
      continue;
    }
    // Travel towards the negative side meets the max edge first, hence the min and max. From 0
    // with a travel of 10, a box from 2 to 4 is entered at 0.2 and left at 0.4.
    enters = std::max(enters, std::min(toMin / travel[axis], toMax / travel[axis]));
    leaves = std::min(leaves, std::max(toMin / travel[axis], toMax / travel[axis]));
  }
  return enters <= leaves;
}

}  // namespace

std::vector<Collider2D*> Collider2D::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
  // A zero direction has no length to divide by, and turns the ray into a test of one point.
  const Vec2 travel = direction == Vec2(0) ? direction : direction * distance / Length(direction);
  std::vector<Collider2D*> hits = World::Current().FindAll<Collider2D>();
  std::erase_if(hits, [&](const Collider2D* collider) {
    return !collider->IsActive() || !Crosses(collider->Area(), origin, travel);
  });
  return hits;
}

Box Collider2D::Area() const {
  const auto& transform = *Object().Get<WorldTransform>();
  return Affine::From(transform.Position(), 0, transform.Scale()).Apply(Rect().LocalBox());
}

}  // namespace lookwell
