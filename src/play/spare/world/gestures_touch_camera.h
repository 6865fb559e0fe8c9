#pragma once

#include <limits>

#include "engine/core/geometry.h"
#include "engine/objects/component.h"
#include "engine/tween/tween.h"
#include "play/spare/world/space.h"

namespace lookwell {

class Camera;
class TouchInputController;
class WorldTransform;

// Keeps the view of the camera on its object within an area of the ground, and glides it about.
// Fingers do not move it. Its two-dimensional values are the world's x and z.
class GesturesTouchCamera : public Component {
 public:
  static constexpr int MomentumSamplesCount = 5;
  static constexpr float PinchDistanceForTiltBreakout = 0.05f;

  // Both are on the same object.
  lookwell::Camera& Camera() const;
  lookwell::TouchInputController& TouchInputController() const;

  float Zoom() const;
  // Only renews the boundaries; the camera's size is changed by Move.
  void SetZoom(float /*zoom*/) { ComputeBoundaries(); }
  float MinZoom() const { return _cameraZoomMin; }
  float MaxZoom() const { return _cameraZoomMax; }
  void SetMinZoom(float value) { _cameraZoomMin = value; }
  void SetMaxZoom(float value) { _cameraZoomMax = value; }
  void SetCameraFollowFactor(float value) { _cameraFollowFactor = value; }
  void SetAutoScrollDamp(float value) { _autoScrollDamp = value; }
  void SetOverZoomMargin(float value) { _cameraOverzoomMargin = value; }
  void SetOverDragMargin(float value) { _cameraOverdragMargin = value; }

  Vec2 CameraPositionMin() const { return allowed.min; }
  Vec2 CameraPositionMax() const { return allowed.max; }
  bool IsPinching() const { return false; }
  bool IsDragging() const { return false; }

  void SetPosition(Vec3 position);
  // Goes to the middle of the box, and stays within it.
  void Init(const Bounds& borderBounds);
  // Keeps its height.
  void Move(Vec3 position, float zoom, float duration, Action completeCallback = {});
  void StopMove() { _moveTweener.Kill(); }

  float _cameraZoomMin = 4;
  float _cameraZoomMax = 12;
  float _cameraOverdragMargin = 1;
  Vec2 _boundaryMin{-1000};
  Vec2 _boundaryMax{1000};
  // A rate a second.
  float _dragBackSpringFactor = 10;
  Plane _refPlane{.normal = {0, 1, 0}, .point = {0, -1, 0}};

  // Kept for following fingers; nothing acts on them.
  float _cameraFollowFactor = 15;
  float _autoScrollDamp = 300;
  float _cameraOverzoomMargin = 1;

 private:
  void OnStart() override;
  void OnStep() override;

  WorldTransform& Container() const;
  void PlaceOver(Vec2 ground);
  void ComputeBoundaries();
  Vec2 GroundPoint(const Ray& ray) const;

  // Where the container may be; anywhere until the boundaries are first computed.
  Box allowed{Vec2(-std::numeric_limits<float>::infinity()),
              Vec2(std::numeric_limits<float>::infinity())};
  Tween _moveTweener;
};

}  // namespace lookwell
