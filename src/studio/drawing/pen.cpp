/*
 * Draws shapes and images on an Image through one cairo context. Fill and Stroke trace the
 * outline, set the paint from it and then use the path up. Clipped, Placed, Mirrored and Erasing
 * save the context, change it, run `draw` and restore it, so they can be nested.
 */
#include "studio/drawing/pen.h"

#include <cairo.h>

namespace lookwell::studio {

Pen::Pen(Image& image, double pixelsPerUnit)
    : context(cairo_create(image.Surface()), cairo_destroy) {
  // Coordinates and line widths count in units from here on: at 2 pixels per unit, a stroke of
  // width 3 covers 6 pixels.
  cairo_scale(context.get(), pixelsPerUnit, pixelsPerUnit);
  cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
}

void Pen::Fill(const Shape& shape, const Paint& paint) {
  Trace(shape);
  Dip(paint);
  cairo_fill(context.get());
}

// A gradient is measured on the path without the stroke's width; further out its end colours carry
// on.
void Pen::Stroke(const Shape& shape, const Paint& paint, double width) {
  Trace(shape);
  Dip(paint);
  cairo_set_line_width(context.get(), width);
  cairo_stroke(context.get());
}

void Pen::FillRounded(const Shape& shape, const Paint& paint, double radius) {
  Fill(shape, paint);
  // Half of a stroke lies outside the path, so twice the radius grows the shape by the radius. The
  // inner half is painted over the fill, which shows if the paint is translucent.
  Stroke(shape, paint, 2 * radius);
}

void Pen::Draw(const Image& image, Rect into, double alpha) {
  cairo_t* cr = context.get();
  cairo_save(cr);
  cairo_translate(cr, into.x, into.y);
  cairo_scale(cr, into.w / image.Width(), into.h / image.Height());
  cairo_set_source_surface(cr, image.Surface(), 0, 0);
  // Measures how many device pixels one image pixel covers, with the scales of the Pen and of any
  // Placed around it included.
  double dx = 1, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  // The slow filter pays only where a bitmap is blown up a lot.
  if (std::hypot(dx, dy) > 1.5) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void Pen::Stencil(const Image& image, Point corner, Color color) {
  Dip(color);
  // Only the image's alpha matters here, not its colours.
  cairo_mask_surface(context.get(), image.Surface(), corner.x, corner.y);
}

void Pen::Fit(const Image& image, Rect into) {
  // The tighter side decides: 100 by 50 into 80 by 80 gives min(0.8, 1.6), so 80 by 40 with 20
  // free above and below.
  const double scale = std::min(into.w / image.Width(), into.h / image.Height());
  Draw(image, Rect::Around(into.Centre(), image.Width() * scale, image.Height() * scale));
}

void Pen::Clipped(const Shape& shape, const std::function<void()>& draw) {
  cairo_save(context.get());
  Trace(shape);
  // Narrows any clip already in force and clears the path, so `draw` starts with an empty one.
  cairo_clip(context.get());
  draw();
  cairo_restore(context.get());
}

void Pen::Placed(Point origin, double scale, double radians, const std::function<void()>& draw) {
  cairo_save(context.get());
  // Cairo applies the last of these first: what is drawn gets turned, then scaled, then moved to
  // `origin`.
  cairo_translate(context.get(), origin.x, origin.y);
  cairo_scale(context.get(), scale, scale);
  cairo_rotate(context.get(), radians);
  draw();
  cairo_restore(context.get());
}

void Pen::Mirrored(double axisX, const std::function<void()>& draw) {
  cairo_save(context.get());
  // Sends x to 2 * axisX - x: with the axis at 50, 30 lands on 70.
  cairo_translate(context.get(), 2 * axisX, 0);
  cairo_scale(context.get(), -1, 1);
  draw();
  cairo_restore(context.get());
}

void Pen::Erasing(const std::function<void()>& draw) {
  cairo_save(context.get());
  // Takes away as much as the drawing is opaque, whatever its colour.
  cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_OUT);
  draw();
  cairo_restore(context.get());
}

void Pen::Trace(const Shape& shape) {
  cairo_t* cr = context.get();
  // The names follow Segment's order, with the end point before the control points; cairo wants it
  // last.
  for (const auto& [verb, to, a, b] : shape.Segments()) {
    switch (verb) {
      case Shape::Verb::Move: cairo_move_to(cr, to.x, to.y); break;
      case Shape::Verb::Line: cairo_line_to(cr, to.x, to.y); break;
      case Shape::Verb::Curve: cairo_curve_to(cr, a.x, a.y, b.x, b.y, to.x, to.y); break;
      case Shape::Verb::Close: cairo_close_path(cr); break;
    }
  }
}

// Comes after Trace, as a gradient takes its size from the path.
void Pen::Dip(const Paint& paint) {
  cairo_t* cr = context.get();
  const Color from = paint.from, to = paint.to;
  double left = 0, top = 0, right = 0, bottom = 0;
  if (paint.kind != Paint::Kind::Solid) cairo_path_extents(cr, &left, &top, &right, &bottom);
  // Solid paint leaves all four at 0 and ends here. So does a gradient on a path without width or
  // height, such as a level line, which would otherwise divide by zero below.
  if (right <= left || bottom <= top) {
    cairo_set_source_rgba(cr, from.r, from.g, from.b, from.a);
    return;
  }
  // Gradients are built in a unit square. As numbers the flags give the far end: {0, 1} when
  // vertical, {1, 0} when horizontal.
  const bool vertical = paint.kind == Paint::Kind::Vertical;
  cairo_pattern_t* gradient = paint.kind == Paint::Kind::Radial
                                  ? cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5)
                                  : cairo_pattern_create_linear(0, 0, !vertical, vertical);
  cairo_matrix_t toUnitSquare;
  // A pattern's matrix leads from the drawing to the pattern. The shift applies first: in a box
  // from 20 to 60, x = 30 becomes (30 - 20) / 40 = 0.25.
  cairo_matrix_init_scale(&toUnitSquare, 1 / (right - left), 1 / (bottom - top));
  cairo_matrix_translate(&toUnitSquare, -left, -top);
  cairo_pattern_set_matrix(gradient, &toUnitSquare);
  cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr, gradient);
  // The context holds its own reference, so this gives up only ours.
  cairo_pattern_destroy(gradient);
}

}  // namespace lookwell::studio
