#pragma once

#include <SDL_events.h>

#include <map>
#include <utility>

#include "engine/core/geometry.h"

namespace lookwell {

// How the window's coordinates relate to the game's screen.
struct WindowGeometry {
  // The largest middle part of the window that is no wider than 3:4.
  Box GameArea() const;
  // Takes a position as fractions of the window.
  Vec2 ToScreen(Vec2 fraction) const { return fraction * pixels - GameArea().min; }

  // On a high-density display the mouse's points are larger than pixels.
  Vec2 points{0};
  Vec2 pixels{0};
};

// Hands SDL's mouse, touch and key events to the engine's Input. The left button is one finger.
class WindowInput {
 public:
  void Handle(const SDL_Event& event, const WindowGeometry& geometry);
  // For when the window loses the player, and the releases would never arrive.
  void CancelFingers();

 private:
  // A device and one of its fingers.
  using Source = std::pair<SDL_TouchID, SDL_FingerID>;

  void Press(Source source, Vec2 position, const WindowGeometry& geometry);
  void Move(Source source, Vec2 position);
  void Release(Source source, Vec2 position);

  // The engine's id for each finger that is down: the lowest that was free, as on a phone.
  std::map<Source, int> fingers;
};

}  // namespace lookwell
