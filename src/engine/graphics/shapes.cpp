#include "engine/graphics/shapes.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>

#include "engine/core/process_state.h"

namespace lookwell {
namespace {

// Larger discs come in steps, so that an animated scale does not make hundreds of them.
constexpr int kExactRadiusPixels = 64;
constexpr int kRadiusStepPixels = 32;
constexpr int kMaxRadiusPixels = 256;
constexpr int kHoleRadiusPixels = 128;
constexpr float kHoleEdgePixels = 20;
constexpr int kGradientRows = 256;
// Enough for the buttons and cards of a screen, in a megabyte. A box whose size is animated makes a
// new one each frame, and a large one such as a popup's panel is left to its pieces.
constexpr int kLargestRoundedBoxPixels = 1 << 14;
constexpr int kRoundedBoxesPixels = 1 << 18;

struct RoundedBox {
  Vec2 size;
  std::shared_ptr<const Bitmap> disc;
  Sprite sprite;
};

struct ShapeCache {
  std::map<int, Sprite> discs;
  // The latest first.
  std::deque<RoundedBox> roundedBoxes;
  int roundedBoxesPixels = 0;
  Sprite hole;
};

std::uint32_t Pack(Color color) {
  const auto byte = [](float value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
  };
  return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// The function gets each pixel's column and row, and the offset of its middle from the centre.
template <class PixelAt>
Sprite Generate(int width, int height, PixelAt pixelAt) {
  auto bitmap = std::make_shared<Bitmap>(Bitmap{.width = width, .height = height});
  bitmap->pixels.reserve(width * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap->pixels.push_back(pixelAt(x, y, Vec2(x, y) + 0.5f - Vec2(width, height) / 2.f));
    }
  }
  bitmap->isOpaque = std::ranges::all_of(bitmap->pixels, [](auto p) { return p >> 24 == 0xFF; });
  return {bitmap};
}

}  // namespace

Sprite DiscSprite(int radiusPixels) {
  int radius = std::clamp(radiusPixels, 1, kMaxRadiusPixels);
  if (radius > kExactRadiusPixels) radius += -radius & (kRadiusStepPixels - 1);
  Sprite& disc = ProcessState<ShapeCache>().discs[radius];
  if (!disc) {
    disc = Generate(2 * radius, 2 * radius, [radius](int, int, Vec2 offset) {
      return Pack(Color::White().WithAlpha(radius + 0.5f - Length(offset)));
    });
  }
  return disc;
}

Sprite RoundedBoxSprite(Vec2 sizePixels, const Sprite& disc) {
  if (sizePixels.x * sizePixels.y > kLargestRoundedBoxPixels) return {};
  ShapeCache& cache = ProcessState<ShapeCache>();
  auto& boxes = cache.roundedBoxes;
  const auto known = std::ranges::find_if(boxes, [&](const RoundedBox& box) {
    return box.size == sizePixels && box.disc == disc.bitmap;
  });
  if (known != boxes.end()) {
    std::rotate(boxes.begin(), known, known + 1);
    return boxes.front().sprite;
  }

  const Bitmap& round = *disc.bitmap;
  const int radius = round.width / 2;
  const int width = static_cast<int>(std::lround(sizePixels.x));
  const int height = static_cast<int>(std::lround(sizePixels.y));
  Sprite sprite = Generate(width, height, [&](int x, int y, Vec2) {
    const bool isCorner =
        (x < radius || x >= width - radius) && (y < radius || y >= height - radius);
    if (!isCorner) return 0xFFFFFFFFu;
    // The far corners take the far quarters of the disc.
    const int column = x < radius ? x : x - (width - round.width);
    const int row = y < radius ? y : y - (height - round.height);
    return round.pixels[row * round.width + column];
  });
  for (cache.roundedBoxesPixels += width * height; cache.roundedBoxesPixels > kRoundedBoxesPixels;
       boxes.pop_back()) {
    cache.roundedBoxesPixels -= boxes.back().sprite.bitmap->pixels.size();
  }
  boxes.push_front({sizePixels, disc.bitmap, sprite});
  return sprite;
}

Sprite HoleSprite() {
  Sprite& hole = ProcessState<ShapeCache>().hole;
  if (!hole) {
    hole = Generate(2 * kHoleRadiusPixels, 2 * kHoleRadiusPixels, [](int, int, Vec2 offset) {
      const float inside = kHoleRadiusPixels - 1 - Length(offset);
      const float t = std::clamp(1 - inside / kHoleEdgePixels, 0.f, 1.f);
      return Pack(Color::White().WithAlpha(t * t * (3 - 2 * t)));
    });
  }
  return hole;
}

Sprite VerticalGradientSprite(Color top, Color bottom) {
  return Generate(2, kGradientRows, [&](int, int y, Vec2) {
    return Pack(Lerp(top, bottom, y / (kGradientRows - 1.f)));
  });
}

Sprite SectorOf(const Sprite& sprite, float amount) {
  if (!sprite || amount >= 1) return sprite;
  const Bitmap& whole = *sprite.bitmap;
  return Generate(whole.width, whole.height, [&](int x, int y, Vec2 offset) {
    const float turn = 0.5f - std::atan2(offset.x, offset.y) / (2 * std::numbers::pi_v<float>);
    const std::uint32_t pixel = whole.pixels[y * whole.width + x];
    return turn < amount ? pixel : pixel & 0x00FFFFFF;
  });
}

}  // namespace lookwell
