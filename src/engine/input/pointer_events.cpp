/*
 * Matches each touch of the frame with a Pointer kept by finger id, and turns it into calls on the
 * components under the finger. Dispatch hit-tests the display list, updates hover, then feeds
 * press, movement and release to the Pointer, which remembers the click, press and drag handlers
 * it found when the finger went down. A cancelled touch, or input that is switched off, takes the
 * release path with no object: ups, drag ends and exits still go out, but no click does.
 */
#include "engine/input/pointer_events.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/graphics/display_list.h"
#include "engine/graphics/screen.h"
#include "engine/input/wheel_pinch.h"
#include "engine/widgets/graphic.h"

namespace lookwell {
namespace {

// A tap may wobble this far, in canvas units, before it is a drag.
constexpr float kDragThresholdUnits = 24;

template <class Handler>
void Send(const Handle<Component>& target, void (Handler::*call)(const PointerEvent&),
          const PointerEvent& event) {
  // The cast goes from Component across to the interface. An empty target gives null and the event
  // is dropped, so callers need not check.
  if (auto* handler = dynamic_cast<Handler*>(target.Get())) {
    LogExceptions([&] { (handler->*call)(event); });
  }
}

// One finger from the moment it goes down, and the handlers that it has reached.
class Pointer {
 public:
  void Press(const PointerEvent& event, GameObject* object) {
    pressPosition = event.position;
    clicked = PointerEvents::FindHandler<IPointerClickHandler>(object);
    pressed = PointerEvents::FindHandler<IPointerPressHandler>(object);
    dragged = PointerEvents::FindHandler<IDragHandler>(object);
    // GetInParents ignores whether a handler is active, while FindHandler wants an active one.
    // Over a switched-off drag handler, dragged is therefore empty but Move still runs and can
    // cancel the click.
    isOnDraggable = object && object->GetInParents<IDragHandler>();
    Send(pressed, &IPointerPressHandler::OnPointerDown, event);
    Send(dragged, &IDragHandler::OnPotentialDrag, event);
  }

  void Move(const PointerEvent& event) {
    if (!isOnDraggable) return;
    if (!isDragging) {
      // Measured from the press, not from the last frame. At 2 pixels per unit, 40 pixels are 20
      // units and still a tap, while 48 pixels are 24 units and begin a drag.
      const float travel = Length(event.position - pressPosition) / Screen::PixelsPerUnit();
      if (travel < kDragThresholdUnits) return;
      // A swipe over a scroll view is no tap, even while that view is switched off.
      isDragging = true;
      clicked = nullptr;
      // A component that handles both presses and drags keeps its press until the finger lifts.
      if (pressed != dragged) EndPress(event);
      PointerEvent start = event;
      // Backs up to where the finger was before this frame's movement. With a delta of 30 and the
      // finger at 130, the drag begins at 100 and the OnDrag below carries the 30.
      start.position -= event.delta;
      start.worldPosition = Screen::ToWorld(start.position);
      Send(dragged, &IDragHandler::OnBeginDrag, start);
    }
    // A handler switched off in mid-drag misses the moves, but Release still sends it OnEndDrag.
    if (dragged && dragged->IsActive()) Send(dragged, &IDragHandler::OnDrag, event);
  }

  // Over no object, it clicks nothing.
  void Release(const PointerEvent& event, GameObject* object) {
    EndPress(event);
    // Compares handlers, not objects, so the finger may go down and up on different children of
    // one button. After a drag, clicked is empty and nothing is sent.
    if (clicked.Get() == PointerEvents::FindHandler<IPointerClickHandler>(object)) {
      Send(clicked, &IPointerClickHandler::OnPointerClick, event);
    }
    if (isDragging) Send(dragged, &IDragHandler::OnEndDrag, event);
    Hover(event, nullptr);
  }

  void Hover(const PointerEvent& event, GameObject* object) {
    std::vector<Handle<Component>> now;
    for (; object; object = object->Parent()) {
      for (const auto& component : object->Components()) {
        if (component->IsActive() && dynamic_cast<IPointerHoverHandler*>(component.get())) {
          now.emplace_back(*component);
        }
      }
    }
    // The new set is stored before any handler is called, and the loops compare local lists. What
    // is in both lists hears nothing; exits go out before enters.
    const auto before = std::exchange(hovered, now);
    for (const auto& left : before) {
      if (!std::ranges::count(now, left)) Send(left, &IPointerHoverHandler::OnPointerExit, event);
    }
    for (const auto& met : now) {
      if (!std::ranges::count(before, met)) Send(met, &IPointerHoverHandler::OnPointerEnter, event);
    }
  }

 private:
  void EndPress(const PointerEvent& event) {
    // Empties pressed before the call, so the release that follows a drag does not send a second
    // OnPointerUp.
    Send(std::exchange(pressed, nullptr), &IPointerPressHandler::OnPointerUp, event);
  }

  Vec2 pressPosition{0};
  Handle<Component> clicked;
  Handle<Component> pressed;
  Handle<Component> dragged;
  std::vector<Handle<Component>> hovered;
  bool isOnDraggable = false;
  bool isDragging = false;
};

struct PointerState {
  bool enabled = true;
  std::map<int, Pointer> pointers;
};

PointerState& State() { return ProcessState<PointerState>(); }

}  // namespace

bool PointerEvents::IsEnabled() { return State().enabled; }

// Calls no handler itself; the next Dispatch lets go of the fingers.
void PointerEvents::SetEnabled(bool enabled) { State().enabled = enabled; }

GameObject* PointerEvents::ObjectAt(Vec2 position) {
  const auto& items = DisplayList();
  // Searches from the end, where the items drawn last, and so on top, are.
  const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const DisplayItem& item) {
    return item.takesPointers && item.Contains(position);
  });
  return hit == items.rend() ? nullptr : &hit->graphic->Object();
}

Component* PointerEvents::ClickHandlerAt(Vec2 position) {
  return IsEnabled() ? FindHandler<IPointerClickHandler>(ObjectAt(position)) : nullptr;
}

void PointerEvents::Dispatch() {
  auto& pointers = State().pointers;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) pointers[touch.fingerId] = {};
    const auto found = pointers.find(touch.fingerId);
    // A finger let go while input was off has no Pointer any more. It stays ignored until it goes
    // down again, even if input is back on before that.
    if (found == pointers.end()) continue;
    Pointer& pointer = found->second;
    const PointerEvent event{touch.fingerId, touch.position, touch.delta,
                             Screen::ToWorld(touch.position)};

    const bool isLive = IsEnabled() && touch.phase != TouchPhase::Cancelled;
    GameObject* object = isLive ? ObjectAt(touch.position) : nullptr;
    pointer.Hover(event, object);
    // The wheel's fingers only hover. They never press, so their release finds no handler to call.
    if (isLive && !WheelPinch::IsItsFinger(touch)) {
      if (touch.phase == TouchPhase::Began) pointer.Press(event, object);
      // Comes before the release, so the last movement of a lifted finger still reaches OnDrag
      // ahead of OnEndDrag.
      if (touch.delta != Vec2(0)) pointer.Move(event);
    }
    if (!isLive || touch.HasEnded()) {
      pointer.Release(event, object);
      pointers.erase(found);
    }
  }
}

}  // namespace lookwell
