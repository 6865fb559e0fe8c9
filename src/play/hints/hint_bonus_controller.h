#pragma once

#include <optional>

#include "analytics/event_parameters.h"
#include "engine/core/event.h"

namespace lookwell {

// The player's stock of hints, and the rule that a hint is paid from it or else by a video.
class HintBonusController {
 public:
  static int HintAmount();
  // A change is saved at once.
  static void SetHintAmount(int amount);
  static bool isFreeHintExist() { return HintAmount() > 0; }
  static Event<>& OnAmountChanged();

  // `showPanel` runs once the hint is paid, `failedUseHint` when there is no video to pay with.
  // Without parameters nothing is reported.
  static void UseBonus(Action showPanel, std::optional<EventParameters> param,
                       Action failedUseHint = {});
  // A video for one more hint in stock.
  static void GetFreeBonus();
};

}  // namespace lookwell
