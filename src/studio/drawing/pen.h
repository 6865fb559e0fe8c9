#pragma once

#include <functional>
#include <memory>

#include "studio/drawing/color.h"
#include "studio/drawing/image.h"
#include "studio/drawing/shape.h"

using cairo_t = struct _cairo;

namespace lookwell::studio {

// One colour, or a gradient stretched over whatever shape it paints.
struct Paint {
  enum class Kind { Solid, Vertical, Horizontal, Radial };

  Paint(Color color) : from(color) {}
  Paint(uint32_t rgb) : from(rgb) {}
  Paint(Kind kind, Color from, Color to) : kind(kind), from(from), to(to) {}

  Kind kind = Kind::Solid;
  Color from;
  Color to;
};

inline Paint Vertical(Color top, Color bottom) { return {Paint::Kind::Vertical, top, bottom}; }
inline Paint Horizontal(Color left, Color right) { return {Paint::Kind::Horizontal, left, right}; }
inline Paint Radial(Color middle, Color rim) { return {Paint::Kind::Radial, middle, rim}; }
inline Paint Glow(Color color) { return Radial(color, color.Faded(0)); }
// The colour as lit from above.
inline Paint Lit(Color color) { return Vertical(color.Lighter(0.16), color.Darker(0.08)); }

// Draws on an image, which must outlive it. Strokes have round ends and corners.
class Pen {
 public:
  explicit Pen(Image& image, double pixelsPerUnit = 1);

  void Fill(const Shape& shape, const Paint& paint);
  void Stroke(const Shape& shape, const Paint& paint, double width);
  // Fills the shape grown by `radius`, which rounds its corners.
  void FillRounded(const Shape& shape, const Paint& paint, double radius);
  void Draw(const Image& image, Rect into, double alpha = 1);
  // Paints the image's outline in one colour, pixel for pixel.
  void Stencil(const Image& image, Point corner, Color color);
  // Draws the image as large as it fits, in the middle of `into`.
  void Fit(const Image& image, Rect into);

  // Each of these changes how `draw` draws, and nothing after it.
  void Clipped(const Shape& shape, const std::function<void()>& draw);
  void Placed(Point origin, double scale, double radians, const std::function<void()>& draw);
  void Mirrored(double axisX, const std::function<void()>& draw);
  void Erasing(const std::function<void()>& draw);

 private:
  void Trace(const Shape& shape);
  void Dip(const Paint& paint);

  std::unique_ptr<cairo_t, void (*)(cairo_t*)> context;
};

}  // namespace lookwell::studio
