/*
 * Reports taps made with at most one finger and counts the pointers over the area, stopping at
 * zero.
 */
#include "play/gestures/touch_area.h"

#include <algorithm>

#include "play/gestures/touch_wrapper.h"

namespace lookwell {

void TouchArea::OnPointerClick(const PointerEvent& event) {
  if (TouchWrapper::TouchCount() <= 1) Click.Raise(event.worldPosition);
}

void TouchArea::OnPointerExit(const PointerEvent&) { hoverCount = std::max(0, hoverCount - 1); }

}  // namespace lookwell
