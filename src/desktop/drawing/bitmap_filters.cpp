/*
 * Works on pixels with opacity in the top byte and colour, not multiplied by it, in the other
 * three. Halving builds a new bitmap from blocks of two by two, with a cheaper mean for opaque
 * ones. The other two filters change their bitmap in place: bleeding sets only the colour of clear
 * pixels, and thickening sets only opacity.
 */
#include "desktop/drawing/bitmap_filters.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lookwell {
namespace {

constexpr std::uint32_t kColorMask = 0x00FFFFFF;

std::uint32_t Mean(const std::array<std::uint32_t, 4>& pixels) {
  std::uint32_t alpha = 0, red = 0, green = 0, blue = 0;
  for (const std::uint32_t pixel : pixels) {
    const std::uint32_t weight = pixel >> 24;
    alpha += weight;
    red += (pixel >> 16 & 0xFF) * weight;
    green += (pixel >> 8 & 0xFF) * weight;
    blue += (pixel & 0xFF) * weight;
  }
  // Four clear pixels leave no weight to divide by. One opaque red pixel among three clear ones
  // gives an alpha of (255 + 2) / 4 = 64 and a red of 65025 / 255 = 255, undimmed.
  if (alpha == 0) return 0;
  return (alpha + 2) / 4 << 24 | red / alpha << 16 | green / alpha << 8 | blue / alpha;
}

// Two channels at a time, each with room above it for its sum.
std::uint32_t OpaqueMean(const std::array<std::uint32_t, 4>& pixels) {
  constexpr std::uint32_t kEveryOther = 0x00FF00FF;
  std::uint32_t redBlue = 0, alphaGreen = 0;
  for (const std::uint32_t pixel : pixels) {
    redBlue += pixel & kEveryOther;
    alphaGreen += pixel >> 8 & kEveryOther;
  }
  // Four bytes add up to at most 1020, which fits the 16 bits of a lane. The masks drop the bits
  // that the shift pushes down from the lane above.
  return (redBlue >> 2 & kEveryOther) | (alphaGreen >> 2 & kEveryOther) << 8;
}

// Growing by more than a pixel at once would need more than the nearest neighbours.
void ThickenOnce(Bitmap& bitmap, int opacityGain) {
  // Neighbours are read from a copy, or a pixel that has just grown would feed the next one and
  // the edge would run on across the row.
  const Bitmap before = bitmap;
  const auto opacity = [&](int x, int y) {
    const bool isInside = x >= 0 && x < before.width && y >= 0 && y < before.height;
    return isInside ? static_cast<int>(before.pixels[y * before.width + x] >> 24) : 0;
  };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const int own = opacity(x, y);
      const int beside =
          std::max({opacity(x - 1, y), opacity(x + 1, y), opacity(x, y - 1), opacity(x, y + 1)});
      // A barely touched pixel gains little, which keeps curves smooth.
      const int grown = own + std::min(opacityGain, 3 * own);
      // With a gain of 100, a neighbour at 255 spills 100 and one at 155 spills nothing.
      const int spilled = beside + opacityGain - 255;
      const std::uint32_t alpha = std::min(255, std::max(grown, spilled));
      std::uint32_t& pixel = bitmap.pixels[y * bitmap.width + x];
      pixel = alpha << 24 | (pixel & kColorMask);
    }
  }
}

}  // namespace

Bitmap Halve(const Bitmap& bitmap) {
  Bitmap half{.width = (bitmap.width + 1) / 2,
              .height = (bitmap.height + 1) / 2,
              .isOpaque = bitmap.isOpaque};
  half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
  for (int y = 0; y < bitmap.height; y += 2) {
    const std::uint32_t* upper = &bitmap.pixels[y * bitmap.width];
    // At an odd height the last row stands in for the one missing below it, as the last column
    // does at an odd width.
    const std::uint32_t* lower = y + 1 < bitmap.height ? upper + bitmap.width : upper;
    for (int x = 0; x < bitmap.width; x += 2) {
      const int right = std::min(x + 1, bitmap.width - 1);
      const std::array four{upper[x], upper[right], lower[x], lower[right]};
      half.pixels.push_back(bitmap.isOpaque ? OpaqueMean(four) : Mean(four));
    }
  }
  return half;
}

void BleedColorIntoClearPixels(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    // At a border the offset is 0, which keeps the reads inside the bitmap.
    const int up = y > 0 ? -bitmap.width : 0;
    const int down = y + 1 < bitmap.height ? bitmap.width : 0;
    std::uint32_t* pixel = &bitmap.pixels[y * bitmap.width];
    for (int x = 0; x < bitmap.width; ++x, ++pixel) {
      if (*pixel > kColorMask) continue;
      const int left = x > 0 ? -1 : 0;
      const int right = x + 1 < bitmap.width ? 1 : 0;
      // Opacity is the top byte, so the greatest neighbour is the most visible.
      const std::uint32_t strongest =
          std::max({pixel[up + left], pixel[up], pixel[up + right], pixel[left], pixel[right],
                    pixel[down + left], pixel[down], pixel[down + right]});
      // Stored without opacity, so the pixel still counts as clear and passes nothing on: colour
      // spreads by one pixel only.
      if (strongest > kColorMask) *pixel = strongest & kColorMask;
    }
  }
}

void Thicken(Bitmap& bitmap, float distancePixels) {
  // A distance of 1.5 takes 2 steps with a gain of 191 each. Zero takes no step, so nothing is
  // divided by it.
  const int steps = static_cast<int>(std::ceil(distancePixels));
  for (int step = 0; step < steps; ++step)
    ThickenOnce(bitmap, static_cast<int>(255 * distancePixels / steps));
}

}  // namespace lookwell
