#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace lookwell {

// Escape is the back key.
enum class Key { Escape, Enter, Backspace, F1, P };

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger. Positions are screen pixels from the top left.
struct Touch {
  bool HasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  // Since the last frame.
  Vec2 delta{0};
};

// The fingers and keys of this frame. What the host reports takes effect at the next frame's start;
// a press and its release never share a frame, so every tap is seen.
class Input {
 public:
  // In the order they went down. A touch stays for the frame in which it ends.
  static const std::vector<Touch>& Touches();
  static bool WasKeyPressed(Key key);
  static bool IsKeyHeld(Key key);
  static const std::string& TypedText();

  // For what is modal over the game: until the owner ends, presses go to the newest such handler
  // and the game sees none.
  static void CaptureKeys(const Lifetime& owner, std::function<void(Key)> handler);
  // The same for one key, while the others go their usual way.
  static void CaptureKey(const Lifetime& owner, Key key, Action handler);

  // From the host. Finger ids are 0 or more.
  static void FingerDown(int fingerId, Vec2 position);
  static void FingerMove(int fingerId, Vec2 position);
  static void FingerUp(int fingerId, Vec2 position);
  // Ends every touch without a tap.
  static void CancelFingers();
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void Type(std::string_view text);
  // Positive notches are away from the player. Over an IPinchArea they become two fingers that
  // spread about the position; elsewhere they go to the IScrollHandler under it.
  static void Wheel(Vec2 position, float notches);

 private:
  friend class Application;
  static void BeginFrame();
};

}  // namespace lookwell
