#pragma once

#include "studio/scene/ground.h"

namespace lookwell::studio {

// Curtains drawn back to both sides of `opening`, with a pelmet across it.
void DrawCurtains(const Site& site, Rect opening, Color velvet);
// A cone of light from `lamp` to a pool on the floor.
void DrawSpotlight(const Site& site, Point lamp, Point pool, double radius, Color light);
void DrawConfetti(const Site& site, Rect area);

Piece Pedestal(const Things& onTop);
Piece Loudspeaker(const Things& onTop);

}  // namespace lookwell::studio
