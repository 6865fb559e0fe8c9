#pragma once

#include "studio/scene/ground.h"

namespace lookwell::studio {

// A hamster 84 units tall, of any coat.
void DrawHamster(const Site& site);
// A sitting dog 115 units tall, of any breed.
void DrawSittingDog(const Site& site);

Piece Hamster();
Piece Bunny();
Piece SittingDog();
Piece RunningDog();

}  // namespace lookwell::studio
