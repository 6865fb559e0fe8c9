/*
 * Turns raw touches into pinch, drag and finger events once a frame. Over the touch area the pinch
 * is judged first, then the drag unless a pinch is on, then a new press; off the area both
 * gestures stop. RememberFrame runs last, because the recognizers compare the present frame with
 * what it stored in the one before.
 */
#include "play/gestures/touch_input_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/process_state.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "play/gestures/touch_area.h"
#include "play/gestures/touch_wrapper.h"

namespace lookwell {
namespace {

constexpr float kOffsetEaseInSeconds = 0.1f;

struct DragSwitch {
  bool isOn = true;
};

}  // namespace

bool TouchInputController::DragEnabled() { return ProcessState<DragSwitch>().isOn; }

void TouchInputController::SetDragEnabled(bool enabled) {
  ProcessState<DragSwitch>().isOn = enabled;
}

float TouchInputController::GetRelativeDragDistance(Vec2 a, Vec2 b) {
  // Each axis is taken as a share of the screen: 108 of 1080 pixels across gives 0.1, and so does
  // 192 of 1920 down.
  return Length((a - b) / Screen::Size());
}

void TouchInputController::OnLateStep() {
  if (touchArea->IsHovered()) {
    RecognizePinch();
    if (!isPinching && DragEnabled()) RecognizeDrag();
    RecognizeFingerDown();
  } else {
    StopPinch();
    StopDrag();
  }
  RememberFrame();
}

void TouchInputController::RecognizePinch() {
  const auto touches = TouchWrapper::Touches();
  if (touches.size() < 2) StopPinch();
  // A third finger neither ends nor updates a pinch; it goes on when the count is two again.
  if (touches.size() != 2) return;

  const Vec2 center = TouchWrapper::AverageTouchPos();
  const float distance = GetPinchDistance(touches[0].Position, touches[1].Position);
  if (isPinching) return OnPinchUpdateExtended.Raise({center, distance, pinchStartDistance});
  // The click stays prevented until every finger has lifted, so a finger left from the pinch does
  // not count as a new press.
  isPinching = isClickPrevented = true;
  pinchStartDistance = distance;
  OnPinchStart.Raise(center, distance);
}

void TouchInputController::RecognizeDrag() {
  const auto finger = TouchWrapper::Touch0();
  if (!finger) return StopDrag();

  if (wasPinchingLastFrame) {
    // The finger that remains after a pinch drags at once from where it is, with no threshold to
    // pass.
    StartDrag(finger->Position, false);
  } else if (wasFingerDownLastFrame && !isDragging) {
    const double heldSeconds = Time::Real() - lastFingerDownTimeReal;
    const bool isLongTap = heldSeconds > ClickDurationThreshold;
    const bool hasTravelled = heldSeconds >= DragDurationThreshold &&
                              GetRelativeDragDistance(finger->Position, dragStartPosition) >=
                                  DragStartDistanceThresholdRelative;
    // Holding long enough is a drag even without movement; before that, both the minimum time and
    // the distance are needed.
    if (isLongTap || hasTravelled) {
      // Taken before StartDrag overwrites the start position. Pressed at x = 100 and last seen at
      // 130, the drag starts at 130 with an offset of 30.
      dragStartOffset = lastFinger0DownPos - dragStartPosition;
      StartDrag(lastFinger0DownPos, isLongTap);
    }
  }
  if (!isDragging) return;
  timeSinceDragStart += Time::Delta();
  // Brings in the travel made before recognition over 0.1 s, so it does not arrive as a jump:
  // after 0.05 s an offset of 30 counts as 15.
  const float easedIn = std::min(1.f, timeSinceDragStart / kOffsetEaseInSeconds);
  OnDragUpdate.Raise(dragStartPosition, finger->Position, dragStartOffset * easedIn);
}

void TouchInputController::RecognizeFingerDown() {
  const bool isBusy = isPinching || isDragging || wasPinchingLastFrame || wasDraggingLastFrame ||
                      isClickPrevented || wasFingerDownLastFrame;
  if (isBusy || !TouchWrapper::IsFingerDown()) return;
  lastFingerDownTimeReal = Time::Real();
  dragStartPosition = TouchWrapper::Touch0()->Position;
  isFingerDown = true;
  OnFingerDown.Raise(TouchWrapper::AverageTouchPos());
}

void TouchInputController::RememberFrame() {
  // Without a finger the last position is kept, and the events for a finished drag and a lifted
  // finger report it.
  if (const auto finger = TouchWrapper::Touch0()) lastFinger0DownPos = finger->Position;
  wasDraggingLastFrame = isDragging;
  wasPinchingLastFrame = isPinching;
  // Lifted fingers do not count, or a press in the very next frame would pass for a long tap.
  wasFingerDownLastFrame = !std::ranges::all_of(Input::Touches(), &Touch::HasEnded);
  if (wasFingerDownLastFrame) return;
  isClickPrevented = false;
  LiftFinger();
}

void TouchInputController::StopPinch() {
  // Runs in every frame with fewer than two touches; the exchange lets the event out once and
  // clears the flag before listeners run.
  if (!std::exchange(isPinching, false)) return;
  dragStartOffset = Vec2(0);
  OnPinchStop.Raise();
}

void TouchInputController::StartDrag(Vec2 position, bool isLongTap) {
  isDragging = isClickPrevented = true;
  dragStartPosition = position;
  timeSinceDragStart = 0;
  OnDragStart.Raise(position, isLongTap);
}

void TouchInputController::StopDrag() {
  if (std::exchange(isDragging, false)) OnDragStop.Raise(lastFinger0DownPos);
}

void TouchInputController::LiftFinger() {
  if (std::exchange(isFingerDown, false)) OnFingerUp.Raise(lastFinger0DownPos);
}

}  // namespace lookwell
