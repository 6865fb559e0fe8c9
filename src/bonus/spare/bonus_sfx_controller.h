#pragma once

#include "play/spare/sfx_controller.h"

namespace lookwell {

// The effects of a level in which misses cost no time.
class BonusSFXController : public SFXController {
 public:
  void ShowUpTime(Vec2 /*effectPosition*/, GameObject& /*parent*/) override {}
};

}  // namespace lookwell
