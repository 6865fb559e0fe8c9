/*
 * Turns pointer positions into a clamped value, and the value into anchors for the fill and knob
 * at layout.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

namespace lookwell {

void Slider::SetValue(float newValue) {
  const float before = value;
  Object().SetVisibleValue(value, std::clamp(newValue, minValue, maxValue));
  if (value != before) ValueChanged.Raise(value);
}

// A maximum below the minimum is raised to it. Setting the value again clamps it to the new range
// and may raise ValueChanged.
void Slider::SetRange(float min, float max) {
  Object().SetVisibleValue(minValue, min);
  Object().SetVisibleValue(maxValue, std::max(min, max));
  SetValue(value);
}

void Slider::OnLayout() {
  const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->Rect().SetAnchors({0, 0}, {share, 1});
  if (knob) knob->Rect().SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::Follow(const PointerEvent& event) {
  const Box box = Rect().LocalBox();
  if (!IsInteractable() || box.IsEmpty()) return;
  // Dragging past an end leaves 0 to 1; SetValue clamps the result.
  const float share = (Rect().ToLocal(event.worldPosition).x - box.min.x) / box.Size().x;
  SetValue(Lerp(minValue, maxValue, share));
}

}  // namespace lookwell
