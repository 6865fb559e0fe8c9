#pragma once

#include "daily/level/daily_level_screen_manager.h"
#include "play/screens/level_loading_screen.h"

namespace lookwell {

// Loads the bundle whose key the calendar has left in the data controller.
class DailyLevelLoadingScreen : public LevelLoadingScreen<DailyLevelScreenManager> {
 private:
  static const std::string& currentLevelUrl();

  std::string BundlePath() const override;
  std::string ObjectKey() const override { return currentLevelUrl(); }
  bool IsBundleValid() const override;
  void Download(ProgressHandler progress, CompleteHandler complete) override;
};

}  // namespace lookwell
