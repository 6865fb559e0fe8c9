#pragma once

#include "studio/scene/ground.h"

namespace lookwell::studio {

Piece WashingLine(const Things& washing);
Piece Wheelbarrow(const Things& load);
// A fenced patch of straw.
Piece Paddock(const Things& animals);
Piece Sandpit(const Things& toys);
Piece Deckchair(const Things& onSeat);
Piece Beehive();

}  // namespace lookwell::studio
