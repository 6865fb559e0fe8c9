#pragma once

#include "studio/drawing/shape.h"
#include "studio/scene/chance.h"

// Repeating shapes that cover a rectangle, each as one shape so that it paints in one go.
namespace lookwell::studio {

// Upright bars, each `share` of the pitch wide.
Shape Stripes(Rect area, double pitch, double share = 0.5);
Shape Bands(Rect area, double pitch, double share = 0.5);
Shape Checks(Rect area, double width, double height);
Shape Dots(Rect area, double pitch, double radius);
Shape Diamonds(Rect area, double pitch, double radius);
Shape Bricks(Rect area, double width, double height);
Shape Cobbles(Rect area, double width, double height);
Shape Speckles(Chance& chance, Rect area, double pitch, double radius);
// A band with a row of half circles for its lower edge.
Shape Scallops(Rect band, double pitch);
// An uneven oval.
Shape Blob(Chance& chance, Rect area, double roughness);
// All of `area` below a line that rolls about its top edge.
Shape Rolling(Chance& chance, Rect area, double wavelength, double height);

}  // namespace lookwell::studio
