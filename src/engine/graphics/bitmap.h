#pragma once

#include <cstdint>
#include <vector>

namespace lookwell {

// Pixels in memory, row by row from the top, each 0xAARRGGBB and not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  // Every pixel is fully opaque, so drawing need not blend.
  bool isOpaque = false;
};

}  // namespace lookwell
