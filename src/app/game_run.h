#pragma once

#include <memory>

#include "app/run_options.h"
#include "desktop/device/data_folder.h"
#include "desktop/device/log_file.h"
#include "engine/application.h"

namespace lookwell {

class FontLibrary;
class GameWindow;
class LateAudioOutput;

// One run of the whole game, from its boot scene until it is destroyed, which quits it. One exists
// at a time; another can follow in the same process.
class GameRun {
 public:
  // Throws an exception whose message is one line for the player when the game cannot start.
  explicit GameRun(const RunOptions& options);
  ~GameRun();

  // The window's events, the engine's frame, then drawing.
  void Frame(double elapsedSeconds);
  // Runs frames in real time until the game quits.
  void Play();

  Application& Engine() { return *application; }
  FontLibrary& Fonts() { return *fonts; }
  // None in a scripted run that shows none.
  GameWindow* Window() { return window.get(); }

 private:
  void ShowWindowIcon();

  // The application is last, so that the game has saved before the folder is let go.
  std::optional<DataFolder> dataFolder;
  // A player's run only.
  std::optional<LogFile> logFile;
  std::shared_ptr<FontLibrary> fonts;
  std::unique_ptr<GameWindow> window;
  // Let go before the window, since its opening may still be using SDL.
  std::shared_ptr<LateAudioOutput> audio;
  std::optional<Application> application;
};

}  // namespace lookwell
