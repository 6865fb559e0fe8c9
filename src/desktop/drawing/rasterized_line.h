#pragma once

#include "engine/graphics/bitmap.h"

namespace lookwell {

// One line as white pixels on transparency. An empty line has none.
struct RasterizedLine {
  Bitmap bitmap;
  // The row that the letters stand on.
  int baseline = 0;
};

}  // namespace lookwell
