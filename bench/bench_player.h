#pragma once

#include <string_view>

#include "app/driver/driver.h"
#include "support/temporary_folder.h"

namespace lookwell {

// A returning player at the menu of a game that draws every frame in a window.
class BenchPlayer {
 public:
  // Options for a returning player's run on that data folder.
  static RunOptions Returning(const std::filesystem::path& dataFolder, int level);

  explicit BenchPlayer(int level, Action beforeBoot = {});

  // Both close an ad that is in the way.
  Box WaitFor(std::string_view target);
  void Tap(std::string_view target);

  TemporaryFolder dataFolder;
  Driver game;
};

}  // namespace lookwell
