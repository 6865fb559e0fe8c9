#pragma once

#include "engine/graphics/bitmap.h"

namespace lookwell {

// Half the size, rounded up. Each pixel is the mean of four, weighted by their opacity.
Bitmap Halve(const Bitmap& bitmap);

// Gives clear pixels the colour of a visible neighbour. Smooth scaling mixes in the colour of clear
// pixels too, which would otherwise draw a dark fringe around every sprite.
void BleedColorIntoClearPixels(Bitmap& bitmap);

// Moves the edges of a one-coloured shape outwards by a distance that need not be whole pixels.
void Thicken(Bitmap& bitmap, float distancePixels);

}  // namespace lookwell
