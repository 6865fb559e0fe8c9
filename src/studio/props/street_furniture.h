#pragma once

#include "studio/scene/ground.h"

// What stands about in parks, gardens and squares.
namespace lookwell::studio {

// A striped canopy that fills `area`, with scallops below it.
void DrawAwning(const Site& site, Rect area, Color color);

Piece Stall(const Things& wares);
Piece Handcart(const Things& wares);
Piece Bench(const Things& onSeat);
Piece Blanket(const Things& onIt);
// A blanket in the shade of a parasol.
Piece ShadedBlanket(const Things& onIt);
Piece Crate(const Things& inside);
Piece Barrel(const Things& onTop);
Piece LampPost();
Piece Fountain();

}  // namespace lookwell::studio
