#pragma once

#include "studio/scene/ground.h"

namespace lookwell::studio {

Piece Tree(Color leaves, const Things& inCrown);
Piece Palm();
Piece Bush();
// A boarded bed of soil with two rows in it.
Piece GardenBed(const Things& crops);

}  // namespace lookwell::studio
