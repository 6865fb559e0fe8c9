/*
 * Combines a control's own flag with those of the enabled CanvasGroups from its object upwards.
 */
#include "engine/widgets/control.h"

#include "engine/widgets/canvas_group.h"

namespace lookwell {

bool Control::IsInteractable() const {
  for (const GameObject* above = &Object(); above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return interactable;
}

// A change in a group above raises no event.
void Control::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value) InteractableChanged.Raise(value);
}

}  // namespace lookwell
