/*
 * Converts between screen pixels and world points for orthographic and perspective views. Both
 * directions measure from the middle of the screen and share PixelsPerUnitAt, so they must agree
 * on its scale and on the flip of y.
 */
#include "play/spare/world/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/process_state.h"
#include "engine/graphics/screen.h"
#include "engine/objects/game_object.h"
#include "play/spare/world/world_transform.h"

namespace lookwell {
namespace {

constexpr float kNearestDepth = 0.01f;

}  // namespace

Handle<Camera> Camera::Main() { return ProcessState<Handle<Camera>>(); }

WorldTransform& Camera::Transform() const { return *Object().Get<WorldTransform>(); }

void Camera::SetOrthographicSize(float size) { Object().SetVisibleValue(orthographicSize, size); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 eye = Transform().Position();
  // The scale is taken one unit ahead of the eye, where forward + aside meets the view. With 1000
  // pixels of height and a size of 5, 200 pixels right of the middle are 2 units.
  const Vec2 units = (point - Screen::Size() / 2.f) / PixelsPerUnitAt(eye + forward);
  const Vec3 aside = Right() * units.x - up * units.y;
  // Orthographic rays run parallel from shifted origins; perspective rays fan out from the eye.
  return orthographic ? Ray{eye + aside, forward} : Ray{eye, glm::normalize(forward + aside)};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 offset = point - Transform().Position();
  const Vec2 units(glm::dot(offset, Right()), -glm::dot(offset, up));
  return Screen::Size() / 2.f + units * PixelsPerUnitAt(point);
}

float Camera::PixelsPerUnitAt(Vec3 point) const {
  // The minimum keeps the perspective division away from zero for points at or behind the camera.
  const float depth = std::max(glm::dot(point - Transform().Position(), forward), kNearestDepth);
  const float halfHeight =
      orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfViewDegrees) / 2);
  return Screen::Size().y / 2 / halfHeight;
}

void Camera::OnCreate() {
  if (!Main()) ProcessState<Handle<Camera>>() = *this;
}

// The order matters: y cross z gives x, and swapping them would mirror the view.
Vec3 Camera::Right() const { return glm::cross(up, forward); }

}  // namespace lookwell
