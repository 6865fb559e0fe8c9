#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/objects/component.h"

namespace lookwell {

// The picture's surface. It takes the taps that no item does; the items are its descendants, so a
// finger on one of them still counts as being on it.
class TouchArea : public Component,
                  public IPointerClickHandler,
                  public IPointerHoverHandler,
                  public IPinchArea {
 public:
  int HoverCount() const { return hoverCount; }
  bool IsHovered() const { return hoverCount > 0; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { ++hoverCount; }
  void OnPointerExit(const PointerEvent&) override;

  // A tap with one finger, at a world position.
  Event<Vec2> Click;

 private:
  int hoverCount = 0;
};

}  // namespace lookwell
