#pragma once

#include "engine/objects/game_object.h"
#include "play/hints/hint_badge.h"

namespace lookwell {

// The hint badge of the classic bonus level, which shows only while it blinks.
class BonusAbBlinkIndicator : public HintBadge {
 public:
  void StopBlinking() override {
    HintBadge::StopBlinking();
    objectIndicator->SetActive(false);
  }
  void ResetBlinking() override {
    StopBlinking();
    HintBadge::ResetBlinking();
  }
};

}  // namespace lookwell
