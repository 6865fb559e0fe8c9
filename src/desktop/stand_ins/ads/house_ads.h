#pragma once

#include <functional>

#include "engine/objects/game_object.h"
#include "platform/ads/mediation_sdk.h"

namespace lookwell {

// The placeholders that stand where ads would. They outlive scene loads.

// Fills the banner's band until it is destroyed.
GameObject& ShowHouseBanner(Color background);

// Covers the game and takes all input until the player closes it. A rewarded one earns its reward
// by staying open through its countdown.
GameObject& ShowHouseAd(FullScreenFormat format, std::function<void(bool earnedReward)> closed);

}  // namespace lookwell
