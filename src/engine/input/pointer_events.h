#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/objects/game_object.h"

namespace lookwell {

// Turns the frame's touches into the calls of pointer_handlers.h.
class PointerEvents {
 public:
  // While off, nothing on the screen reacts, and presses and drags under way are let go.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  // The object of the top-most graphic that takes a pointer at this screen position.
  static GameObject* ObjectAt(Vec2 position);
  // The component that a tap there would reach now.
  static Component* ClickHandlerAt(Vec2 position);

  // The first active handler of that kind on the object or above it.
  template <class Handler>
  static Component* FindHandler(GameObject* object) {
    for (; object; object = object->Parent()) {
      for (const auto& component : object->Components()) {
        if (component->IsActive() && dynamic_cast<Handler*>(component.get())) {
          return component.get();
        }
      }
    }
    return nullptr;
  }

 private:
  friend class Application;
  static void Dispatch();
};

}  // namespace lookwell
