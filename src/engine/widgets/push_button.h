#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/widgets/control.h"

namespace lookwell {

// The standard button. It has no look of its own: whatever shows it listens to PressedChanged.
class PushButton : public Control, public IPointerClickHandler, public IPointerPressHandler {
 public:
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override { SetPressed(IsInteractable()); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

  Event<> Clicked;
  Event<bool> PressedChanged;

 private:
  void OnDisable() override { SetPressed(false); }
  void SetPressed(bool value);

  bool isPressed = false;
};

}  // namespace lookwell
