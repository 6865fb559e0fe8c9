#pragma once

#include <chrono>
#include <functional>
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

  // Once the game has asked to quit, or the run is interrupted, no more frames run.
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
  // The longest real time for which one request holds game time. After it, until the answer
  // comes, the clock keeps pace with the wall clock as it would on a phone, so that the game's own
  // watchdogs see the wait.
  std::chrono::steady_clock::duration longestHold = std::chrono::seconds(30);
  // Asked before every frame and while answers are awaited; once it says true, no frame runs.
  std::function<bool()> isInterrupted;
  // Whether an interruption has kept frames from running.
  bool WasCutShort() const { return wasCutShort; }

 private:
  bool IsInterrupted() const { return isInterrupted && isInterrupted(); }
  // False when an answer is overdue or the run was interrupted.
  bool AwaitAnswers() const;

  bool isRealtime;
  bool wasCutShort = false;
  FramePacer pacer;
  GameRun game;
};

}  // namespace lookwell
