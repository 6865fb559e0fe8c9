#pragma once

#include "studio/drawing/geometry.h"

namespace lookwell::studio {

// The part of the game's canvas that shows a level before any zooming.
inline constexpr Rect kPlayArea{0, 0, 1080, 1380};

}  // namespace lookwell::studio
