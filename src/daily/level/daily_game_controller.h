#pragma once

#include "daily/level/whole_picture_controller.h"
#include "play/level_info.h"

namespace lookwell {

using DailyLevelInfo = LevelInfo;

// Plays a day's stage: every item that the picture has, in a time that depends on their number.
class DailyGameController : public WholePictureController<DailyGameController> {
 public:
  DailyGameController()
      : WholePictureController({.winInterstitial = InterstitialReason::AllFoundItemsDaily}) {}

 private:
  std::optional<int> TimeLimitSeconds() const override;
  void AfterBuilding() override;
  void RequestHint() override;
};

}  // namespace lookwell
