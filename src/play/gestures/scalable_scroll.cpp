/*
 * Lets drags and wheel input through to ScrollView only while the RectScaler on the same object is
 * not pinching. The start of a pinch also cancels the current drag and stops the remaining
 * movement, so the zoom alone moves the picture.
 */
#include "play/gestures/scalable_scroll.h"

#include <glm/common.hpp>

#include "play/gestures/rect_scaler.h"
#include "play/gestures/touch_input_controller.h"

namespace lookwell {

void ScalableScroll::OnBeginDrag(const PointerEvent& event) {
  if (!_rectScaler->IsPinch()) ScrollView::OnBeginDrag(event);
}

void ScalableScroll::OnDrag(const PointerEvent& event) {
  if (!_rectScaler->IsPinch()) ScrollView::OnDrag(event);
}

void ScalableScroll::OnEndDrag(const PointerEvent& event) {
  if (!_rectScaler->IsPinch()) ScrollView::OnEndDrag(event);
}

void ScalableScroll::OnScroll(float notches) {
  if (!_rectScaler->IsPinch()) ScrollView::OnScroll(notches);
}

void ScalableScroll::ClampPosition() {
  // The scroll range runs from 0 to 1 on each axis, so 1.2 becomes 1 and 0.4 stays.
  SetNormalizedPosition(glm::clamp(NormalizedPosition(), 0.f, 1.f));
}

void ScalableScroll::OnCreate() {
  _rectScaler = Object().Get<RectScaler>();
  // The end of a drag is dropped during a pinch, which would leave the content held.
  _rectScaler->TouchInputController().OnPinchStart.Subscribe(*this, [this](Vec2, float) {
    CancelDrag();
    StopMovement();
  });
}

}  // namespace lookwell
