#pragma once

#include "studio/scene/ground.h"

namespace lookwell::studio {

enum class Stance { Standing, Waving, Cheering, Dancing, Seated };

// Someone 160 units tall, of any skin, hair and clothes. A seated one sits on something 45 units
// high. With `heads`, one of those is the head.
void DrawPerson(const Site& site, Stance stance, const Things& heads = U"");

Piece Person(Stance stance, const Things& heads = U"");
// Someone who holds up one of the things.
Piece Carrier(const Things& things);
Piece BalloonSeller();

}  // namespace lookwell::studio
