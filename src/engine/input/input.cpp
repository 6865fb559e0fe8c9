/*
 * Turns the host's input calls into a steady picture for each frame. Finger, key, text and wheel
 * calls only queue a report; BeginFrame clears the last frame's presses and text, then applies the
 * reports in order until one answers false. That one and those behind it stay queued for the next
 * frame, so nothing overtakes it. Captured keys and scroll handlers are called from within
 * BeginFrame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/input/pointer_events.h"
#include "engine/input/wheel_pinch.h"

namespace lookwell {
namespace {

struct KeyCapture {
  LifetimeToken owner;
  std::function<void(Key)> handler;
  // None for every key.
  std::optional<Key> only;
};

struct InputState {
  // The host's reports, in order. One answers false when it has to wait for the next frame.
  std::deque<std::function<bool()>> reports;
  std::vector<Touch> touches;
  std::set<Key> pressed;
  std::set<Key> held;
  std::string typed;
  std::vector<KeyCapture> captures;
  WheelPinch wheelPinch;
};

InputState& State() { return ProcessState<InputState>(); }

Touch* FindTouch(int fingerId) {
  const auto found = std::ranges::find(State().touches, fingerId, &Touch::fingerId);
  return found == State().touches.end() ? nullptr : &*found;
}

bool ApplyDown(int fingerId, Vec2 position) {
  if (State().wheelPinch.IsActive()) {
    State().wheelPinch.Release();
    return false;
  }
  // A finger that ended this frame is still listed, so its next touch waits until BeginFrame has
  // removed it; a repeated down of a live finger is dropped.
  if (const Touch* touch = FindTouch(fingerId)) return !touch->HasEnded();
  State().touches.push_back({fingerId, TouchPhase::Began, position});
  return true;
}

bool ApplyChange(int fingerId, Vec2 position, TouchPhase phase) {
  Touch* touch = FindTouch(fingerId);
  if (!touch || touch->HasEnded()) return true;
  // Began has to last a frame: a tap whose down and up arrive together shows Began now and Ended
  // in the next frame.
  if (touch->phase == TouchPhase::Began) return false;
  // Moves within a frame add up: from x 10 to 15 and then to 18 gives a delta of 8.
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = phase;
  return true;
}

bool ApplyCancel() {
  for (Touch& touch : State().touches) touch.phase = TouchPhase::Cancelled;
  State().wheelPinch = {};
  State().held.clear();
  return true;
}

bool ApplyKeyDown(Key key) {
  InputState& state = State();
  // A second press within the frame waits, so that two quick presses count as two.
  if (state.pressed.contains(key)) return false;
  std::erase_if(state.captures, [](const KeyCapture& capture) { return !capture.owner.IsAlive(); });
  // Searched from the back, so that the latest matching capture wins and the older ones are not
  // called.
  const auto capture =
      std::find_if(state.captures.rbegin(), state.captures.rend(),
                   [key](const KeyCapture& each) { return each.only.value_or(key) == key; });
  if (capture == state.captures.rend()) {
    state.pressed.insert(key);
    state.held.insert(key);
  } else {
    // The handler is copied because it may add a capture, which can move the list's elements while
    // it runs. A captured key reaches neither pressed nor held.
    LogExceptions([handler = capture->handler, key] { handler(key); });
  }
  return true;
}

bool ApplyWheel(Vec2 position, float notches) {
  InputState& state = State();
  if (!PointerEvents::IsEnabled()) return true;
  GameObject* object = PointerEvents::ObjectAt(position);
  if (PointerEvents::FindHandler<IPinchArea>(object)) {
    // Fingers on the screen keep a wheel pinch from starting, and the notch is then dropped.
    if (state.wheelPinch.IsActive() || state.touches.empty()) {
      state.wheelPinch.Turn(position, notches);
    }
  } else if (Component* handler = PointerEvents::FindHandler<IScrollHandler>(object)) {
    LogExceptions([&] { dynamic_cast<IScrollHandler&>(*handler).OnScroll(notches); });
  }
  return true;
}

void Report(std::function<bool()> report) { State().reports.push_back(std::move(report)); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }

bool Input::WasKeyPressed(Key key) { return State().pressed.contains(key); }

bool Input::IsKeyHeld(Key key) { return State().held.contains(key); }

const std::string& Input::TypedText() { return State().typed; }

void Input::CaptureKeys(const Lifetime& owner, std::function<void(Key)> handler) {
  State().captures.push_back({owner.Token(), std::move(handler), std::nullopt});
}

void Input::CaptureKey(const Lifetime& owner, Key key, Action handler) {
  State().captures.push_back({owner.Token(), [handler](Key) { handler(); }, key});
}

void Input::FingerDown(int fingerId, Vec2 position) {
  Report([=] { return ApplyDown(fingerId, position); });
}

void Input::FingerMove(int fingerId, Vec2 position) {
  Report([=] { return ApplyChange(fingerId, position, TouchPhase::Moved); });
}

void Input::FingerUp(int fingerId, Vec2 position) {
  Report([=] { return ApplyChange(fingerId, position, TouchPhase::Ended); });
}

void Input::CancelFingers() { Report(ApplyCancel); }

void Input::KeyDown(Key key) {
  Report([=] { return ApplyKeyDown(key); });
}

void Input::KeyUp(Key key) {
  Report([=] {
    State().held.erase(key);
    return true;
  });
}

void Input::Type(std::string_view text) {
  // Copied, since the report can run after the caller's text is gone.
  Report([text = std::string(text)] {
    // A key pressed before this text has to act before it.
    if (WasKeyPressed(Key::Backspace)) return false;
    State().typed += text;
    return true;
  });
}

void Input::Wheel(Vec2 position, float notches) {
  Report([=] { return ApplyWheel(position, notches); });
}

void Input::BeginFrame() {
  InputState& state = State();
  // Ended touches go first, since the reset below overwrites the phase that marks them.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.HasEnded(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  state.pressed.clear();
  state.typed.clear();
  while (!state.reports.empty() && state.reports.front()()) state.reports.pop_front();
  state.wheelPinch.Update(state.touches);
}

}  // namespace lookwell
