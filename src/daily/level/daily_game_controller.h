#pragma once

#include "play/level_info.h"
#include "play/play_controller.h"

namespace lookwell {

class Text;

using DailyLevelInfo = LevelInfo;

// Plays a day's stage: every item that the picture has, in a time that depends on their number.
class DailyGameController : public PlayControllerOf<DailyGameController> {
 public:
  // The items of the stage last built.
  static int gameItemsCount();

  DailyGameController()
      : PlayControllerOf({.winInterstitial = InterstitialReason::AllFoundItemsDaily}) {}

  Handle<Text> dayText;

 private:
  void BeforeBuilding() override;
  std::optional<int> TimeLimitSeconds() const override;
  void AfterBuilding() override;
  void RequestHint() override;
};

}  // namespace lookwell
