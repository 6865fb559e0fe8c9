#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/host/renderer.h"

namespace lookwell {

// Three small pictures in see-through shades, so that the order of two draws over one pixel shows.
inline std::vector<std::shared_ptr<Bitmap>> Swatches() {
  std::vector<std::shared_ptr<Bitmap>> swatches;
  for (const std::uint32_t hue : {0x00D02010u, 0x0010A040u, 0x002040E0u}) {
    auto bitmap = std::make_shared<Bitmap>(Bitmap{24, 20});
    for (int i = 0; i < 24 * 20; ++i) {
      const std::uint32_t alpha = i % 24 < 4 ? 0x60 : i / 24 < 5 ? 0xFF : 0xB0;
      bitmap->pixels.push_back(alpha << 24 | hue | static_cast<std::uint32_t>(i % 7) << 4);
    }
    swatches.push_back(std::move(bitmap));
  }
  return swatches;
}

// A frame of an interface in miniature on a 200 x 200 screen: copies of the swatches side by side
// and over each other, clipped, scaled and faded, with fills among them. Calls the hook after each.
template <class AfterEach>
void DrawMixedFrame(IRenderer& renderer, const std::vector<std::shared_ptr<Bitmap>>& swatches,
                    AfterEach&& afterEach) {
  const auto copy = [&](int which, Box target, float alpha = 1, Box clip = {{0, 0}, {200, 200}}) {
    const Bitmap& bitmap = *swatches[which];
    renderer.SetClip(clip);
    renderer.Draw(Quad{.bitmap = swatches[which],
                       .source = {{0, 0}, {bitmap.width, bitmap.height}},
                       .target = target,
                       .color = Color{1, 1, 1, alpha}});
    afterEach();
  };
  const auto at = [](float x, float y) { return Box{{x, y}, {x + 24, y + 20}}; };
  renderer.Draw(Quad{.target = {{0, 0}, {200, 200}}, .color = Color{0.9f, 0.85f, 0.8f, 1}});
  afterEach();
  for (int row = 0; row < 3; ++row) {
    const float y = 10 + 60.f * row;
    // A strip of cards, each a shadow, a face and an icon over them.
    for (int column = 0; column < 5; ++column) {
      const float x = 8 + 38.f * column;
      copy(0, at(x + 2, y + 4), 0.5f);
      copy(0, at(x, y));
      copy(1 + (column + row) % 2, at(x + 6, y + 6), 1, {{0, 0}, {150, 200}});
    }
    copy(2, {{10, y + 24}, {190, y + 40}});
    renderer.Draw(
        Quad{.target = {{30, y + 30}, {120, y + 50}}, .color = Color{0.2f, 0.3f, 0.9f, 0.4f}});
    afterEach();
    copy(1, at(40, y + 36), 0.8f);
    copy(0, {{100.5f, y + 30.25f}, {131, y + 55}});
    copy(1, {{150, y + 20}, {181, y + 47}});
    copy(2, {{154, y + 2}, {171, y + 15}});
  }
}

}  // namespace lookwell
