#pragma once

#include <functional>

namespace lookwell {

// The game's way to the cloud copy of its progress. Until the player has signed in, it does
// nothing.
class PlayServiceManager {
 public:
  // From now on the cloud copy is read again whenever the game comes back to the foreground.
  static void Init();

  static void Login(std::function<void(bool)> complete);
  static void LogOut();

  static void LoadSavings();
  // Merges a cloud copy that is ahead. Call it only while no level is being played.
  static void FetchSavings();
  static void Save();

 private:
  static void OnPause(bool paused);
};

}  // namespace lookwell
