#pragma once

#include <memory>
#include <string>

#include "content/bundles/bundle_handlers.h"
#include "play/normal/normal_level_screen_manager.h"
#include "play/screens/level_loading_screen.h"

namespace lookwell {

struct LevelData;

// Loads a normal level, which is built in or else a bundle of the catalogue.
class NormalLevelLoadingScreen : public LevelLoadingScreen<NormalLevelScreenManager> {
 private:
  std::shared_ptr<const LevelData> FindBuiltInLevel() const override;
  std::string BundlePath() const override;
  std::string ObjectKey() const override;
  // The catalogue's key, which the object's key only prefixes with the platform.
  std::string LevelKey() const override;
  bool IsBundleValid() const override;
  void Download(ProgressHandler progress, CompleteHandler complete) override;
  bool NeedsBackground() const override { return true; }
  // A level of another number of items than a normal one is played all the same, and logged.
  void CheckBundleLevel(const LevelData& level) const override;
};

}  // namespace lookwell
