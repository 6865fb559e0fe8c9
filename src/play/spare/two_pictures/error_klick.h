#pragma once

#include "engine/core/handle.h"
#include "engine/input/pointer_handlers.h"
#include "engine/objects/template.h"
#include "play/spare/world/world_transform.h"

namespace lookwell {

// Marks the taps on its object's collider that land on one of the two pictures as misses.
class ErrorKlick : public Component, public IPointerPressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Template<WorldTransform> PrefabErrorKlick;
  Handle<GameObject> parent;
  Handle<GameObject> timerObject;

 private:
  // In world units.
  Vec2 startMousePosition{0};
};

}  // namespace lookwell
