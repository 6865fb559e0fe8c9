#pragma once

#include <string>
#include <vector>

#include "app/driver/screen_contents.h"
#include "app/frame_pacer.h"
#include "app/game_run.h"

namespace lookwell {

// Plays a scripted run of the game at 60 frames a second. Positions are screen pixels from the top
// left. For single fingers, keys and the wheel, report to Input and then run frames.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  // The game stands at its boot scene until frames are run.
  explicit Driver(RunOptions options);

  // Once the game has asked to quit, no more frames run.
  void RunFrames(long count);
  void Wait(double seconds);
  bool HasQuit() const { return Application::IsQuitRequested(); }

  void Tap(Vec2 position);
  void Back();
  void Pause();
  void Resume();

  ScreenContents Look() const { return ScreenContents::Current(); }
  // Throws std::runtime_error when the file cannot be written.
  void Shot(const std::filesystem::path& file);
  const std::vector<std::string>& OpenedLinks() const;

  // Off, game time runs on while a server stalls, and a run no longer repeats exactly.
  bool waitsForBackgroundWork = true;

 private:
  bool isRealtime;
  FramePacer pacer;
  GameRun game;
};

}  // namespace lookwell
