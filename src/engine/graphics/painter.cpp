#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shapes.h"
#include "engine/widgets/graphic.h"

namespace lookwell {
namespace {

constexpr float kInvisibleAlpha = 0.5f / 255;
// Text that is scaled up further than this is rasterised at twice its size.
constexpr float kMaxTextStretch = 1.25f;
// Shadows and glyph edges reach a little beyond a graphic's rectangle.
constexpr float kOverhangPixels = 32;

Box Snapped(const Box& box) { return {glm::floor(box.min + 0.5f), glm::floor(box.max + 0.5f)}; }

// The part of the screen where the graphic may leave a mark.
Box Reach(const DisplayItem& item) {
  const Box bounds = item.toScreen.Apply(item.box);
  const float overhang = item.graphic->StaysInItsRectangle() ? 0 : kOverhangPixels;
  return Box{bounds.min - overhang, bounds.max + overhang}.Intersection(item.clip);
}

bool IsOffScreen(const DisplayItem& item) { return Reach(item).IsEmpty(); }

}  // namespace

void Painter::PaintFrame(IRenderer& renderer) {
  std::span<const DisplayItem> items = DisplayList();
  // Nothing shows through the curtain or the launch cover.
  const auto cover = std::find_if(items.rbegin(), items.rend(), [](const DisplayItem& item) {
    return item.Hides({{0, 0}, Screen::Size()});
  });
  if (cover != items.rend()) items = items.last(cover - items.rbegin() + 1);

  // Such as the banner's band under the banner.
  std::vector<std::size_t> opaque;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].Hides(items[i].VisibleBox())) opaque.push_back(i);
  }
  const auto isHidden = [&](std::size_t index) {
    const Box reach = Reach(items[index]);
    return std::ranges::any_of(opaque, [&](std::size_t cover) {
      return cover > index && !reach.IsEmpty() && items[cover].Hides(reach);
    });
  };

  std::optional<Box> clip;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DisplayItem& item = items[i];
    if (item.alpha < kInvisibleAlpha || item.toScreen.Determinant() == 0 || IsOffScreen(item) ||
        isHidden(i)) {
      continue;
    }
    const Box itemClip = Snapped(item.clip);
    if (itemClip.IsEmpty()) continue;
    if (clip != itemClip) renderer.SetClip(clip.emplace(itemClip));
    Painter painter(renderer, item);
    LogExceptions([&] { item.graphic->Draw(painter); });
  }
}

Painter::Painter(IRenderer& renderer, const DisplayItem& item)
    : renderer(renderer),
      item(item),
      pixelsPerUnit(Length(item.toScreen.x), Length(item.toScreen.y)),
      degrees(glm::degrees(std::atan2(item.toScreen.y.x, -item.toScreen.y.y))),
      // The screen's y runs down, so a map that mirrors nothing has a negative determinant.
      flipX(item.toScreen.Determinant() > 0) {}

Box Painter::ScreenPixels(const Box& box) const {
  // From the corners, so that two pieces that share an edge round it the same way.
  const Vec2 a = item.toScreen.Apply(box.min);
  const Vec2 b = item.toScreen.Apply(box.max);
  return Snapped({glm::min(a, b), glm::max(a, b)});
}

void Painter::Fill(const Box& box, Color color) { Emit(nullptr, {}, box, color); }

void Painter::FillRounded(const Box& box, float radius, Color color) {
  radius = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  const int radiusPixels = std::lround(radius * std::min(pixelsPerUnit.x, pixelsPerUnit.y));
  if (radiusPixels < 1) return Fill(box, color);
  const Sprite disc = DiscSprite(radiusPixels);
  if (box.Size() == Vec2(2 * radius)) return DrawSprite(disc, box, color);
  const Box inner{box.min + radius, box.max - radius};
  // Where the corners would come out at the disc's own size, one box of the same pixels takes the
  // seven pieces' place: a software rasteriser pays for every piece.
  if (degrees == 0) {
    const Box outerPixels = ScreenPixels(box);
    const Box innerPixels = ScreenPixels(inner);
    const Vec2 corner = disc.Size() / 2.f;
    const bool cornersFit =
        innerPixels.min - outerPixels.min == corner && outerPixels.max - innerPixels.max == corner;
    if (const Sprite whole = cornersFit ? RoundedBoxSprite(outerPixels.Size(), disc) : Sprite()) {
      return DrawSprite(whole, box, color);
    }
  }
  // Corners first and fills after them, which a graphics card takes as two batches.
  DrawSprite(disc, {box.min, inner.min}, color, {{0, 0}, {0.5f, 0.5f}});
  DrawSprite(disc, {inner.max, box.max}, color, {{0.5f, 0.5f}, {1, 1}});
  DrawSprite(disc, {{box.min.x, inner.max.y}, {inner.min.x, box.max.y}}, color,
             {{0, 0.5f}, {0.5f, 1}});
  DrawSprite(disc, {{inner.max.x, box.min.y}, {box.max.x, inner.min.y}}, color,
             {{0.5f, 0}, {1, 0.5f}});
  Fill({{inner.min.x, box.min.y}, {inner.max.x, box.max.y}}, color);
  Fill({{box.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, color);
  Fill({{inner.max.x, inner.min.y}, {box.max.x, inner.max.y}}, color);
}

void Painter::FillAroundHole(const Box& box, const Box& hole, Color color) {
  const Box inner = hole.Intersection(box);
  if (inner.IsEmpty()) return Fill(box, color);
  Fill({box.min, {box.max.x, inner.min.y}}, color);
  Fill({{box.min.x, inner.max.y}, box.max}, color);
  Fill({{box.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, color);
  Fill({{inner.max.x, inner.min.y}, {box.max.x, inner.max.y}}, color);
  DrawSprite(HoleSprite(), inner, color,
             {(inner.min - hole.min) / hole.Size(), (inner.max - hole.min) / hole.Size()});
}

void Painter::DrawSprite(const Sprite& sprite, const Box& box, Color color, Box part) {
  const Box source{Vec2(part.min.x, 1 - part.max.y) * sprite.Size(),
                   Vec2(part.max.x, 1 - part.min.y) * sprite.Size()};
  if (!Snapped(source).IsEmpty()) Emit(sprite.bitmap, Snapped(source), box, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Box& box, Color color) {
  const float border = std::min({1.f * sprite.borderPixels, box.Size().x / 2, box.Size().y / 2});
  const Vec2 size = sprite.Size();
  const Vec2 edges[] = {box.min, box.min + border, box.max - border, box.max};
  const Vec2 cuts[] = {Vec2(0), Vec2(sprite.borderPixels), size - Vec2(sprite.borderPixels), size};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box piece{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
      const Box source{{cuts[column].x, cuts[2 - row].y}, {cuts[column + 1].x, cuts[3 - row].y}};
      if (!source.IsEmpty()) Emit(sprite.bitmap, source, piece, color);
    }
  }
}

void Painter::DrawText(std::string_view text, const Font& font, float size, Vec2 anchor,
                       float alignment, Color color) {
  color.a *= item.alpha;
  if (text.empty() || color.a < kInvisibleAlpha) return;
  // One raster serves a whole scale animation.
  float stretch = pixelsPerUnit.y / Screen::PixelsPerUnit();
  float pixelSize = size * Screen::PixelsPerUnit();
  if (stretch > kMaxTextStretch) {
    stretch /= 2;
    pixelSize *= 2;
  }
  if (std::abs(stretch - 1) < 1e-3f) stretch = 1;
  renderer.Draw(TextLine{text, font, std::max(1, static_cast<int>(pixelSize)), stretch,
                         item.toScreen.Apply(anchor), degrees, color, alignment});
}

void Painter::Emit(std::shared_ptr<const Bitmap> bitmap, const Box& source, const Box& box,
                   Color color) {
  color.a *= item.alpha;
  if (color.a < kInvisibleAlpha || box.IsEmpty()) return;
  const Box target =
      degrees == 0 ? ScreenPixels(box)
                   : Box::Around(item.toScreen.Apply(box.Center()), box.Size() * pixelsPerUnit);
  if (target.IsEmpty()) return;
  renderer.Draw(Quad{std::move(bitmap), source, target, degrees, flipX, color});
}

}  // namespace lookwell
