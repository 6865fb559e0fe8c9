/*
 * Turns pinches, tweens and the spring into a scale about a pivot. They all go through
 * SetScaleFrom, which places the zoom container, scales it with the picture attached and detaches
 * the picture again. Outside a pinch, OnStep draws a scale beyond the limits back a little each
 * frame. The process-wide switch turns off pinches, the spring and writes to the stored scale.
 */
#include "play/gestures/rect_scaler.h"

#include <algorithm>
#include <cmath>

#include "analytics/analytics_events.h"
#include "engine/core/process_state.h"
#include "engine/graphics/screen.h"
#include "engine/time/time.h"
#include "foundation/delay_call.h"
#include "play/gestures/scalable_scroll.h"
#include "play/gestures/touch_input_controller.h"

namespace lookwell {
namespace {

constexpr float kMinPinchDistance = 0.0001f;
// Closer to its limit than this, the spring lands on it.
constexpr float kSettledZoom = 0.0005f;

struct ZoomState {
  bool isEnabled = true;
  Event<float> changed;
};

// The part of the remaining way to cover in this frame: a rate of 10 over 0.02 s gives 0.2. The
// cap at 1 keeps a long frame from overshooting.
float ShareOfFrame(float ratePerSecond) { return std::min(1.f, Time::Delta() * ratePerSecond); }

}  // namespace

Event<float>& RectScaler::ZoomChanged() { return ProcessState<ZoomState>().changed; }

bool RectScaler::ZoomEnabled() { return ProcessState<ZoomState>().isEnabled; }

void RectScaler::SetZoomEnabled(bool enabled) { ProcessState<ZoomState>().isEnabled = enabled; }

void RectScaler::SetScale(float value) {
  if (ZoomEnabled()) scale = value;
}

TouchInputController& RectScaler::TouchInputController() const {
  return *Object().Get<lookwell::TouchInputController>();
}

void RectScaler::DoReset(float time, Action complete) {
  const auto zoom = [this](float value) { SetScaleFrom(value, Vec2(0)); };
  Tween::Between(*this, scale, zoomMin, time, zoom)
      .SetEase(Ease::InQuad)
      .OnComplete([this, complete] { DelayCall::SkipFrames(*this, 1, complete); });
}

Sequence RectScaler::ScaleTo(Vec2 itemPosition, float time) {
  const auto zoom = [this, itemPosition](float value) { SetScaleFrom(value, itemPosition); };
  return Sequence(*this).Append(Tween::Between(*this, scale, zoomMax, time, zoom));
}

void RectScaler::OnStart() {
  auto& gestures = TouchInputController();
  gestures.OnPinchStart.Subscribe(
      *this, [this](Vec2 center, float distance) { StartPinch(center, distance); });
  gestures.OnPinchUpdateExtended.Subscribe(*this, [this](PinchUpdateData pinch) {
    FollowPinch(pinch.PinchCenter, pinch.PinchDistance);
  });
  gestures.OnPinchStop.Subscribe(*this, [this] { isPinch = false; });
  gestures.OnDragStart.Subscribe(*this, [this](Vec2, bool) { isDrag = true; });
  gestures.OnDragStop.Subscribe(*this, [this](Vec2) { isDrag = false; });
}

void RectScaler::OnStep() {
  const float limit = std::clamp(scale, zoomMin, zoomMax);
  if (!ZoomEnabled() || isPinch || scale == limit) return;
  const bool lands = std::abs(scale - limit) < kSettledZoom;
  // Interpolation alone would only creep towards the limit. From 2.4 with a limit of 2 and a share
  // of 0.2, this step gives 2.32.
  const float sprung = lands ? limit : Lerp(scale, limit, ShareOfFrame(scaleBackSpringFactor));
  const Vec2 position = target->Rect().WorldPosition();
  // Above 1 the pivot is the picture's position mirrored through the origin. Shrinking by 0.9
  // about it leaves the picture at 0.8 of its offset, so it drifts back to the centre as it
  // springs.
  SetScaleFrom(sprung, sprung > 1 ? -position : position);
}

void RectScaler::StartPinch(Vec2 center, float distance) {
  if (!ZoomEnabled()) return;
  isPinch = true;
  pinchCenterCurrent = forcePinchCenterTarget == Vec2(0) ? center : forcePinchCenterTarget;
  // The floor keeps the start distance above zero, because FollowPinch divides by it.
  _pinchDistanceStart = _pinchDistanceCurrent = std::max(distance, kMinPinchDistance);
  pinchStartSize = scale;
  AnalyticsEvents::EventZoomActivated();
}

void RectScaler::FollowPinch(Vec2 center, float distance) {
  // A pinch that began while zoom was off has no start values, so it stays ignored even if zoom is
  // turned on midway.
  if (!ZoomEnabled() || !isPinch) return;
  if (forcePinchCenterTarget != Vec2(0)) center = forcePinchCenterTarget;
  const float share = ShareOfFrame(cameraFollowFactor);
  _pinchDistanceCurrent = Lerp(_pinchDistanceCurrent, distance, share);
  pinchCenterCurrent = Lerp(pinchCenterCurrent, center, share);

  const float spread = std::max(
      Lerp(_pinchDistanceStart, _pinchDistanceCurrent, customZoomSensitivity), kMinPinchDistance);
  // From a start size of 1, a distance going from 200 to 300 gives 1.5 at sensitivity 1, or 1.25
  // at 0.5. The default limits and margins allow 0.75 to 2.5.
  const float zoom = std::clamp(pinchStartSize * spread / _pinchDistanceStart,
                                zoomMin - overzoomMinMargin, zoomMax + overzoomMaxMargin);
  SetScaleFrom(zoom, Screen::ToWorld(pinchCenterCurrent));
  // The smoothed distance lags behind the fingers, so it is the larger one while they close; the
  // shrinking picture is then kept within the scroll range.
  if (distance < _pinchDistanceCurrent) _scroll->ClampPosition();
}

void RectScaler::SetScaleFrom(float newScale, Vec2 pivot) {
  // Started before the scale is written, so that the watcher compares against the old value.
  StartRoutine(WatchZoomChange(scale));
  SetScale(newScale);
  // The container moves while the picture is not its child, so placing the pivot does not drag the
  // picture along. Attaching must come before the scaling for the picture to follow it.
  zoomContainer->Rect().SetWorldPosition(pivot);
  target->SetParent(*zoomContainer);
  zoomContainer->Rect().SetScale(newScale);
  target->SetParent(*rootContainer);
}

// Checks after each frame until the time is up. With the defaults, going from 1 to 1.7 within a
// second raises the event, and going to 1.5 does not.
Routine RectScaler::WatchZoomChange(float startScale) {
  for (float seconds = 0; seconds < changedZoomCheckTime; seconds += Time::Delta()) {
    co_await NextFrame();
    if (std::abs(scale - startScale) > zoomScaleChange) {
      ZoomChanged().Raise(scale);
      co_return;
    }
  }
}

}  // namespace lookwell
