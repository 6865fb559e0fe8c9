#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"

namespace lookwell {

// White, with a smooth edge; at least as large as asked, within reason. Made once for each size.
Sprite DiscSprite(int radiusPixels);
// A white box of whole pixels whose corners are the quarters of the disc, with the cross between
// them filled; none for a box too large to keep. The boxes drawn lately are kept.
Sprite RoundedBoxSprite(Vec2 sizePixels, const Sprite& disc);
// White, with a round soft-edged hole that touches its sides.
Sprite HoleSprite();

Sprite VerticalGradientSprite(Color top, Color bottom);
// The part of a sprite that a clock hand has swept from twelve o'clock; 1 is all of it.
Sprite SectorOf(const Sprite& sprite, float amount);

}  // namespace lookwell
