#pragma once

#include <string>

namespace lookwell {

// One version of a saved game on iOS: our own copy of a NativeSavedGame.
struct SavedGameDataGameCenter {
  std::string deviceName;
  std::string name;
  double modificationDate = 0;  // Negative when the entry is not valid.
};

}  // namespace lookwell
