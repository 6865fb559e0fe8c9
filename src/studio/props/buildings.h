#pragma once

#include "studio/scene/ground.h"

namespace lookwell::studio {

// A shop with `storeys` of flats above it.
Piece TownHouse(double width, int storeys, const Things& inShop, const Things& inWindows);
Piece Cottage(const Things& inWindows);
// A small gabled hut, open at the front: `inside` is built in its doorway.
Piece Hut(double width, double height, const std::function<void(const Site&)>& inside);

}  // namespace lookwell::studio
