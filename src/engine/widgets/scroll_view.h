#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/objects/game_object.h"

namespace lookwell {

// Moves its content within its own rectangle, by drag and wheel, with inertia. Add a RectMask to
// cut off what sticks out. Content smaller than the view rests where its pivot says.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  // (0, 0) shows the content's bottom left corner and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // Canvas units a second.
  Vec2 Velocity() const { return velocity; }
  void StopMovement() { velocity = Vec2(0); }

  void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(float notches) override;

  // A descendant; its scale counts towards its size.
  Handle<GameObject> content;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  Movement movement = Movement::Elastic;

 protected:
  void OnLateStep() override;
  void OnDisable() override;
  // Lets go of the content, whichever finger holds it.
  void CancelDrag() { draggingPointer.reset(); }

 private:
  // Both in the view's local space. The bounds are grown to at least the view's size.
  Box ContentBounds() const;
  void MoveContent(Vec2 distance);
  // The move that would bring the content, shifted by this much, back within the edges.
  Vec2 Correction(Vec2 shift = Vec2(0)) const;
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }

  std::optional<int> draggingPointer;
  Vec2 draggedThisFrame{0};
  Vec2 velocity{0};
};

}  // namespace lookwell
