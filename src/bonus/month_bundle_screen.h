#pragma once

#include "content/load_ab_controller.h"
#include "play/screens/level_loading_screen.h"

namespace lookwell {

// The loading screen of a level that is one bundle of the bonus folder.
template <class Root>
class MonthBundleScreen : public LevelLoadingScreen<Root> {
 public:
  // Below the store's root and the bonus folder alike.
  std::string ObjectKey() const override = 0;

 protected:
  std::string BundlePath() const override {
    return LoadAbController::Instance().DigitalOceanService->BonusAssetBundleDir / ObjectKey();
  }
};

}  // namespace lookwell
