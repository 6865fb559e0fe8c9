#pragma once

#include "scenes/kit/spot.h"

namespace lookwell {

constexpr Vec2 kLogoSize{960, 680};

// The magnifying glass among a few finds, over the game's name.
void BuildLogo(GameObject& parent, const kit::Spot& spot);

}  // namespace lookwell
