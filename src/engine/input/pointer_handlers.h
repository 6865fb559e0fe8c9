#pragma once

#include "engine/core/geometry.h"

namespace lookwell {

struct PointerEvent {
  int pointerId = 0;
  // Screen pixels from the top left.
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 worldPosition{0};
};

// A component implements these to hear of pointers. An event goes to the top-most graphic under
// the pointer and climbs to the first ancestor with an active handler for it.

// A finger went down and up on it, without dragging anything.
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

// The press also ends when the finger starts to drag something else.
class IPointerPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~IPointerPressHandler() = default;
};

// These reach every ancestor. A finger enters when it goes down and exits when it is lifted.
class IPointerHoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~IPointerHoverHandler() = default;
};

class IDragHandler {
 public:
  // A finger went down on it, and may go on to drag.
  virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;

 protected:
  ~IDragHandler() = default;
};

class IScrollHandler {
 public:
  virtual void OnScroll(float notches) = 0;

 protected:
  ~IScrollHandler() = default;
};

// Marks where the mouse wheel pinches instead of scrolling.
class IPinchArea {
 protected:
  virtual ~IPinchArea() = default;
};

}  // namespace lookwell
