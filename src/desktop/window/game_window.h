#pragma once

#include <optional>

#include "desktop/drawing/sdl_renderer.h"
#include "desktop/window/sdl_video.h"
#include "desktop/window/window_input.h"

namespace lookwell {

class Application;

// The desktop window that stands for the phone's screen.
class GameWindow {
 public:
  enum class Role {
    // Takes the player's input, gives the game its size, and draws only what has changed.
    Played,
    // Shows a scripted run: takes no input, and draws every frame without waiting for the display.
    Watched,
  };

  // Without a size, or with one too large for it, it fits the display. Throws std::runtime_error
  // when it cannot open.
  GameWindow(Role role, std::optional<Vec2> size, FontLibrary& fonts);

  void SetIcon(Bitmap icon);
  // In pixels: the part of the window that the game fills.
  Vec2 ScreenSize() const { return Geometry().GameArea().Size(); }

  void DeliverEvents(Application& application);
  void Draw(Application& application);
  long FramesDrawn() const { return framesDrawn; }

 private:
  WindowGeometry Geometry() const;
  void HandleWindowEvent(const SDL_WindowEvent& event, Application& application);
  void SetMinimized(bool value, Application& application);

  Role role;
  SdlVideo video;
  SdlHandle<SDL_Window, SDL_DestroyWindow> window;
  SdlRenderer renderer;
  WindowInput input;
  bool minimized = false;
  // What the window showed was lost, so it must be drawn even if the game has not changed.
  bool damaged = true;
  long framesDrawn = 0;
};

}  // namespace lookwell
