/*
 * Turns SDL events into calls on the engine's Input, with positions in pixels from the corner of
 * the game area. A press that starts inside the area gets a finger id, kept in a map until its
 * release or a cancel. Moves and releases from a source that is not in the map are dropped, so a
 * drag that began outside never reaches the game.
 */
#include "desktop/window/window_input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/input.h"

namespace lookwell {
namespace {

constexpr float kWidestAspect = 3.f / 4;
// SDL reserves this touch id for the mouse, so the pair cannot clash with a finger on a real touch
// device.
constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouse{SDL_MOUSE_TOUCHID, 0};

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_F1: return Key::F1;
    case SDLK_p: return Key::P;
    default: return std::nullopt;
  }
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = ToKey(event.keysym.sym);
  // A held Escape would back out of one screen after another.
  if (!key || (event.repeat && key != Key::Backspace)) return;
  event.state == SDL_PRESSED ? Input::KeyDown(*key) : Input::KeyUp(*key);
}

}  // namespace

Box WindowGeometry::GameArea() const {
  // A window of 1600 by 1200 pixels gives a width of 900 and a left edge of 350; one of 600 by
  // 1000 would give 750 and is held to 600. The inner max keeps the upper bound from falling below
  // the lower, which clamp does not allow.
  const float width =
      std::clamp(std::floor(pixels.y * kWidestAspect), 1.f, std::max(pixels.x, 1.f));
  const float left = std::floor((pixels.x - width) / 2);
  return {{left, 0}, {left + width, pixels.y}};
}

void WindowInput::Handle(const SDL_Event& event, const WindowGeometry& geometry) {
  const auto mouseAt = [&](int x, int y) {
    return geometry.ToScreen(Vec2(x, y) / geometry.points);
  };
  const auto touch = [&] { return Source(event.tfinger.touchId, event.tfinger.fingerId); };
  const auto touchAt = [&] { return geometry.ToScreen({event.tfinger.x, event.tfinger.y}); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Press(kMouse, mouseAt(event.button.x, event.button.y), geometry);
    case SDL_MOUSEMOTION: return Move(kMouse, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Release(kMouse, mouseAt(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL:
      if (event.wheel.preciseY == 0) return;
      return Input::Wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN: return Press(touch(), touchAt(), geometry);
    case SDL_FINGERMOTION: return Move(touch(), touchAt());
    case SDL_FINGERUP: return Release(touch(), touchAt());
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::Type(event.text.text);
  }
}

void WindowInput::CancelFingers() {
  // Forgetting the sources makes any late move or release from them go unheard.
  fingers.clear();
  Input::CancelFingers();
}

void WindowInput::Press(Source source, Vec2 position, const WindowGeometry& geometry) {
  if (fingers.contains(source) || !Box{{0, 0}, geometry.GameArea().Size()}.Contains(position))
    return;
  // With ids 0 and 1 down, lifting 0 frees it for the next press while the other finger keeps 1.
  int id = 0;
  while (std::ranges::any_of(fingers, [id](const auto& finger) { return finger.second == id; }))
    ++id;
  fingers[source] = id;
  Input::FingerDown(id, position);
}

void WindowInput::Move(Source source, Vec2 position) {
  if (fingers.contains(source)) Input::FingerMove(fingers[source], position);
}

void WindowInput::Release(Source source, Vec2 position) {
  if (const auto finger = fingers.extract(source)) Input::FingerUp(finger.mapped(), position);
}

}  // namespace lookwell
