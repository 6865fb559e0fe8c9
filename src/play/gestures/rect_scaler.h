#pragma once

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "engine/tween/tween.h"

namespace lookwell {

class GameObject;
class ScalableScroll;
class TouchInputController;

// Zooms the picture: by pinch, which may overshoot the limits and springs back, and by script.
class RectScaler : public Component {
 public:
  // The zoom has changed noticeably within a short time. One large zoom raises it many times.
  static Event<float>& ZoomChanged();
  static bool ZoomEnabled();
  static void SetZoomEnabled(bool enabled);

  float Scale() const { return scale; }
  void SetScale(float value);
  bool IsPinch() const { return isPinch; }
  bool IsDrag() const { return isDrag; }

  // A screen point about which every pinch zooms, wherever the fingers are; zero for none.
  Vec2 ForcePinchCenterTarget() const { return forcePinchCenterTarget; }
  void SetForcePinchCenterTarget(Vec2 point) { forcePinchCenterTarget = point; }

  // The recognizer on the same object.
  lookwell::TouchInputController& TouchInputController() const;

  // Back to the lowest zoom; the callback comes a frame after the end.
  void DoReset(float time, Action complete);
  // To the highest zoom, about a world point.
  Sequence ScaleTo(Vec2 itemPosition, float time);
  void SetToMinScale() { SetScaleFrom(zoomMin, Vec2(0)); }

  Handle<GameObject> rootContainer;
  // The pivot of scaling. Its scale is the zoom last applied.
  Handle<GameObject> zoomContainer;
  Handle<GameObject> target;
  Handle<ScalableScroll> _scroll;

  float zoomMin = 1;
  float zoomMax = 2;
  float overzoomMinMargin = 0.25f;
  float overzoomMaxMargin = 0.5f;
  // Rates a second.
  float cameraFollowFactor = 15;
  float scaleBackSpringFactor = 10;
  float customZoomSensitivity = 1;
  float zoomScaleChange = 0.6f;
  float changedZoomCheckTime = 1;

 private:
  void OnStart() override;
  void OnStep() override;

  void StartPinch(Vec2 center, float distance);
  void FollowPinch(Vec2 center, float distance);
  void SetScaleFrom(float newScale, Vec2 pivot);
  Routine WatchZoomChange(float startScale);

  Vec2 pinchCenterCurrent{0};
  Vec2 forcePinchCenterTarget{0};
  float _pinchDistanceCurrent = 0;
  float _pinchDistanceStart = 0;
  float pinchStartSize = 1;
  float scale = 1;
  bool isPinch = false;
  bool isDrag = false;
};

}  // namespace lookwell
