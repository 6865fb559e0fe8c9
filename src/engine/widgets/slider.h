#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/widgets/control.h"

namespace lookwell {

// A value along its rectangle's width, which the player drags unless it is not interactable.
class Slider : public Control, public IPointerPressHandler, public IDragHandler {
 public:
  float Value() const { return value; }
  void SetValue(float newValue);
  void SetRange(float min, float max);

  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnPointerUp(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void OnEndDrag(const PointerEvent&) override {}

  // Optional: one spans its parent up to the value, the other sits at the value.
  Handle<GameObject> fill;
  Handle<GameObject> knob;
  Event<float> ValueChanged;

 private:
  void OnLayout() override;
  void Follow(const PointerEvent& event);

  float minValue = 0;
  float maxValue = 1;
  float value = 0;
};

}  // namespace lookwell
