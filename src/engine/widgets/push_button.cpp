/*
 * Raises clicks only while interactable, and press changes only when the state really flips.
 */
#include "engine/widgets/push_button.h"

namespace lookwell {

void PushButton::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Clicked.Raise();
}

void PushButton::SetPressed(bool value) {
  if (std::exchange(isPressed, value) != value) PressedChanged.Raise(value);
}

}  // namespace lookwell
