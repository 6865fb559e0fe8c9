#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/lifetime.h"

namespace lookwell {

struct Host;
class IRenderer;

// One run of the engine. Its maker feeds Input, calls Frame and draws; destroying it quits the
// game and resets all process-wide state, after which another can be made.
class Application {
 public:
  Application(Host host, Vec2 screenPixels);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // In the background only the clocks move.
  void Frame(double elapsedSeconds);

  // Something visible has changed since the last Draw.
  bool NeedsDrawing() const;
  void Draw(IRenderer& renderer);
  // Runs the components' OnGui hooks; call it inside a frame of the immediate-mode GUI.
  void RunGuiPass();

  // Notices from the host, between frames.
  void SetScreenSize(Vec2 pixels);
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // A screen of the device's own, such as a system alert, has the focus while `holder` lives. The
  // game hears of it, as of the window's focus, at the start of a frame.
  static void TakeFocus(const Lifetime& holder);

  static bool IsMainThread();
  static bool IsPaused();
  static bool IsFocused();

  // Asks the host to end the run after this frame.
  static void Quit();
  static bool IsQuitRequested();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Raised after the components' OnPause hooks.
  static Event<bool>& PauseChanged();
  // Raised at quit, after every object is destroyed and every worker has ended: the last moment to
  // write things down.
  static Event<>& Quitting();
  // Raised after Quitting: whoever runs a thread joins it now, before process-wide state goes.
  static Event<>& StoppingThreads();

 private:
  static void NoticeFocus();

  unsigned long drawnRevision = 0;
};

}  // namespace lookwell
