#pragma once

#include <functional>
#include <string>

#include "engine/objects/game_object.h"

namespace lookwell::kit {

// Where a new widget goes in its parent.
using Spot = std::function<void(RectTransform&)>;

// Its centre at an offset (y up) from one of the parent's Anchor points.
Spot At(Vec2 anchor, Vec2 offset, Vec2 size);
// In the middle, or wherever a row, column or grid puts it.
Spot Sized(Vec2 size);
Spot Fill(Insets insets = {});
// The parent's width less the side insets, this far from its top or bottom.
Spot Top(float height, float offset = 0, float sides = 0);
Spot Bottom(float height, float offset = 0, float sides = 0);

// An empty object, to hold widgets or a component.
GameObject& Group(GameObject& parent, std::string name, const Spot& spot = Fill());
// Groups that line up their active children in their middle.
GameObject& Row(GameObject& parent, std::string name, float spacing, const Spot& spot = Fill());
GameObject& Column(GameObject& parent, std::string name, float spacing, const Spot& spot = Fill());
// Everything above the banner's band.
GameObject& AboveBanner(GameObject& parent, std::string name);

}  // namespace lookwell::kit
