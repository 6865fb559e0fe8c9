#pragma once

#include <memory>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/color.h"
#include "engine/graphics/font.h"

namespace lookwell {

// A rectangle of the screen, filled with a colour or with a tinted part of a bitmap.
struct Quad {
  // None for a plain fill.
  std::shared_ptr<const Bitmap> bitmap;
  // Whole pixels of the bitmap.
  Box source;
  // Before turning. The pieces of an upright shape lie on whole pixels, so that they meet exactly.
  Box target;
  // Clockwise, about the target's centre.
  float degrees = 0;
  bool flipX = false;
  Color color;
};

// One line of text.
struct TextLine {
  std::string_view text;
  Font font;
  // The em size to rasterise at, and how much to stretch the result (exactly 1 at rest).
  int pixelSize = 0;
  float scale = 1;
  // A point of the line's baseline, about which it turns clockwise.
  Vec2 anchor{0};
  float degrees = 0;
  Color color;
  // Where along the line the anchor lies, from 0 at its left end to 1 at its right. A whole pixel
  // size makes a line a little narrower than it was measured, and this edge has to stay put.
  float alignment = 0.5f;
};

// Where a frame is drawn, back to front. Positions are screen pixels from the top left.
class IRenderer {
 public:
  virtual ~IRenderer() = default;

  // Whole pixels; holds until it is set again.
  virtual void SetClip(const Box& clip) = 0;
  virtual void Draw(const Quad& quad) = 0;
  virtual void Draw(const TextLine& line) = 0;
};

}  // namespace lookwell
