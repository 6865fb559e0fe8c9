#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// A widget that the player operates. It needs a graphic, on its object or below, to be hit.
class Control : public Component {
 public:
  // Also false below a CanvasGroup that is not interactable.
  bool IsInteractable() const;
  void SetInteractable(bool value);

  Event<bool> InteractableChanged;

 private:
  bool interactable = true;
};

}  // namespace lookwell
