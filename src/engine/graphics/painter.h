#pragma once

#include "engine/graphics/display_list.h"
#include "engine/graphics/sprite.h"
#include "engine/host/renderer.h"

namespace lookwell {

// What a graphic draws with. Rectangles are in the graphic's local space, with y up.
class Painter {
 public:
  static void PaintFrame(IRenderer& renderer);

  // The graphic's rectangle.
  const Box& Bounds() const { return item.box; }

  void Fill(const Box& box, Color color);
  void FillRounded(const Box& box, float radius, Color color);
  // Everything in the box but a soft-edged ellipse.
  void FillAroundHole(const Box& box, const Box& hole, Color color);
  // The part is in fractions of the sprite, with y up.
  void DrawSprite(const Sprite& sprite, const Box& box, Color color, Box part = {{0, 0}, {1, 1}});
  void DrawSliced(const Sprite& sprite, const Box& box, Color color);
  // The anchor is on the baseline, that share of the way along the line.
  void DrawText(std::string_view text, const Font& font, float size, Vec2 anchor, float alignment,
                Color color);

 private:
  Painter(IRenderer& renderer, const DisplayItem& item);

  // Where an upright box lands, in whole pixels.
  Box ScreenPixels(const Box& box) const;
  void Emit(std::shared_ptr<const Bitmap> bitmap, const Box& source, const Box& box, Color color);

  IRenderer& renderer;
  const DisplayItem& item;
  Vec2 pixelsPerUnit;
  float degrees;
  bool flipX;
};

}  // namespace lookwell
