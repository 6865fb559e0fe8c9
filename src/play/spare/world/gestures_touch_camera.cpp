/*
 * Holds the camera's transform inside the allowed box, which comes from the boundaries and from
 * how much ground the camera sees. Init sets the boundaries, Move glides size and position
 * together, and each step springs the camera back from the outer margin. Because the seen area
 * depends on the size, ComputeBoundaries has to run again after the size changes.
 */
#include "play/spare/world/gestures_touch_camera.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "foundation/delay_call.h"
#include "play/gestures/touch_input_controller.h"
#include "play/spare/world/camera.h"
#include "play/spare/world/world_transform.h"

namespace lookwell {
namespace {

// A glide to somewhere this close takes no longer than kShortGlideSeconds.
constexpr float kShortGlideUnits = 0.3f;
constexpr float kShortGlideZoom = 0.1f;
constexpr float kShortGlideSeconds = 0.1f;

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

}  // namespace

// The method's name hides the type inside this class, so the type needs its namespace.
Camera& GesturesTouchCamera::Camera() const { return *Object().Get<lookwell::Camera>(); }

TouchInputController& GesturesTouchCamera::TouchInputController() const {
  return *Object().Get<lookwell::TouchInputController>();
}

float GesturesTouchCamera::Zoom() const { return Camera().OrthographicSize(); }

void GesturesTouchCamera::SetPosition(Vec3 position) { Container().SetPosition(position); }

void GesturesTouchCamera::Init(const Bounds& borderBounds) {
  PlaceOver(OnGround(borderBounds.Center()));
  // The margin is added outside the box here and taken off again in OnStep, so the camera can
  // overshoot but comes to rest with its view inside the box itself.
  _boundaryMin = OnGround(borderBounds.min) - _cameraOverdragMargin;
  _boundaryMax = OnGround(borderBounds.max) + _cameraOverdragMargin;
  ComputeBoundaries();
}

void GesturesTouchCamera::Move(Vec3 position, float zoom, float duration, Action completeCallback) {
  const Vec3 target(position.x, Container().Position().y, position.z);
  // Both the way and the change of zoom must be small; a long zoom on the spot keeps its duration.
  if (glm::distance(target, Container().Position()) < kShortGlideUnits &&
      std::abs(zoom - Zoom()) < kShortGlideZoom) {
    duration = kShortGlideSeconds;
  }
  const auto setSize = [this](float size) { Camera().SetOrthographicSize(size); };
  const auto setPosition = [this](Vec3 point) {
    Container().SetLocalPosition(point);
    // The size glides at the same time and changes how much ground is seen, so the boundaries are
    // renewed along the way.
    ComputeBoundaries();
  };
  // Two glides at once would both write the size and the position.
  StopMove();
  _moveTweener =
      Sequence(*this)
          .Append(Tween::Between(*this, Zoom(), zoom, duration, setSize).SetEase(Ease::InSine))
          .Join(Tween::Between(*this, Container().LocalPosition(), target, duration, setPosition)
                    .SetEase(Ease::InOutQuad));
  if (completeCallback) _moveTweener.OnComplete(std::move(completeCallback));
}

void GesturesTouchCamera::OnStart() {
  // Until the boundaries are first computed, allowed is infinite and the clamps in OnStep change
  // nothing.
  DelayCall::SkipFrames(*this, 1, [this] { ComputeBoundaries(); });
}

void GesturesTouchCamera::OnStep() {
  const Vec2 position = OnGround(Container().Position());
  // The pull is zero inside the inner area and otherwise leads back to its edge. With a maximum of
  // 11 and a margin of 1, a camera at 10.5 is pulled by -0.5; a step of 0.02 seconds at factor 10
  // covers a fifth of that, to 10.4.
  const Vec2 pull = glm::clamp(position, allowed.min + _cameraOverdragMargin,
                               allowed.max - _cameraOverdragMargin) -
                    position;
  const Vec2 sprung = position + pull * Time::Delta() * _dragBackSpringFactor;
  PlaceOver(glm::clamp(sprung, allowed.min, allowed.max));
  if (Zoom() < _cameraZoomMin || Zoom() > _cameraZoomMax) ComputeBoundaries();
}

WorldTransform& GesturesTouchCamera::Container() const { return Camera().Transform(); }

void GesturesTouchCamera::PlaceOver(Vec2 ground) {
  SetPosition({ground.x, Container().Position().y, ground.y});
}

void GesturesTouchCamera::ComputeBoundaries() {
  const Vec2 below = GroundPoint({Container().Position(), -_refPlane.normal});
  const auto seenAt = [this](Vec2 edge) {
    return GroundPoint(Camera().ScreenPointToRay(edge * Screen::Size()));
  };
  const Vec2 first = seenAt(Anchor::kRight);
  // Grows from a point that is really seen, since a box begun at zero would count the world's
  // origin as seen.
  Box seen{first, first};
  for (const Vec2 edge : {Anchor::kLeft, Anchor::kTop, Anchor::kBottom}) {
    const Vec2 point = seenAt(edge);
    seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
  }
  // The camera may go on until the edge of its view touches the boundary. If it stands over 0,
  // sees from -3 to 5 and the boundaries are -11 and 11, it may be anywhere from -8 to 6.
  allowed = {below - seen.min + _boundaryMin, below - seen.max + _boundaryMax};
  const Vec2 middle = allowed.Center();
  // A view wider than the area turns the box inside out, for example 4 to -4. Keeping a margin on
  // both sides of the middle makes that -1 to 1, so the inner clamp in OnStep never gets a minimum
  // above its maximum.
  allowed = {glm::min(allowed.min, middle - _cameraOverdragMargin),
             glm::max(allowed.max, middle + _cameraOverdragMargin)};
}

Vec2 GesturesTouchCamera::GroundPoint(const Ray& ray) const {
  const float distance = _refPlane.DistanceAlong(ray);
  // The error is only logged. A parallel ray has distance 0, so the result is then the ray's own
  // origin on the ground.
  if (distance <= 0) {
    Log::Error(
        "Failed to compute intersection between camera ray and reference plane.Make sure the "
        "camera Axes are set up correctly.");
  }
  return OnGround(ray.PointAt(distance));
}

}  // namespace lookwell
