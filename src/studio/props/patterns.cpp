/*
 * Builds repeating and uneven outlines as single shapes, so that a caller paints a whole pattern
 * with one fill. The grid patterns share one staggered walk and differ in the motif they place,
 * while bars and checks divide the rectangle into a whole number of cells. The uneven shapes draw
 * from the caller's Chance, so the order of calls affects what comes out. Some patterns spill over
 * the rectangle's edges, and a caller who wants a sharp edge has to clip them.
 */
#include "studio/props/patterns.h"

namespace lookwell::studio {
namespace {

// Visits a grid whose odd rows are shifted by half a step.
Shape Staggered(Rect area, double dx, double dy, const std::function<Shape(Point)>& motif) {
  // The first motif of an even row is centred on the left edge itself, so motifs can stick out
  // sideways by half their width. Both steps must be above zero, or the loops would not end.
  Shape shape;
  for (int row = 0; (row + 0.5) * dy < area.h; ++row) {
    for (double x = row % 2 ? dx / 2 : 0; x <= area.w; x += dx) {
      shape.Add(motif({area.x + x, area.y + (row + 0.5) * dy}));
    }
  }
  return shape;
}

}  // namespace

Shape Stripes(Rect area, double pitch, double share) {
  Shape shape;
  // A whole number of bars fills the width, so the pitch stretches a little: 266 wide at a pitch
  // of 66 gives 4 cells of 66.5. A width under half a pitch still gets one bar.
  const int count = std::max(1L, std::lround(area.w / pitch));
  for (int i = 0; i < count; ++i) {
    const Rect cell = area.Cell(i, count);
    shape.Add(Box(cell.Inset(cell.w * (1 - share) / 2, 0)));
  }
  return shape;
}

// Builds upright bars in a rectangle with its axes swapped, then swaps every point back.
Shape Bands(Rect area, double pitch, double share) {
  return Stripes({area.y, area.x, area.h, area.w}, pitch, share).Mapped([](Point p) {
    return Point{p.y, p.x};
  });
}

Shape Checks(Rect area, double width, double height) {
  Shape shape;
  const int columns = std::lround(area.w / width),
            rows = std::max(1L, std::lround(area.h / height));
  for (int row = 0; row < rows; ++row) {
    for (int column = row % 2; column < columns; column += 2)
      shape.Add(Box(area.Cell(column, columns, row, rows)));
  }
  return shape;
}

Shape Dots(Rect area, double pitch, double radius) {
  return Staggered(area, pitch, pitch * 0.7, [&](Point p) { return Circle(p, radius); });
}

Shape Diamonds(Rect area, double pitch, double radius) {
  return Staggered(area, pitch, pitch * 0.7,
                   [&](Point p) { return Star(p, radius, radius * 0.45, 4); });
}

Shape Bricks(Rect area, double width, double height) {
  return Staggered(area, width, height,
                   [&](Point p) { return Box(Rect::Around(p, width - 4, height - 4), 3); });
}

Shape Cobbles(Rect area, double width, double height) {
  return Staggered(area, width, height,
                   [&](Point p) { return Oval(p, width / 2 - 1, height / 2 - 0.5); });
}

Shape Speckles(Chance& chance, Rect area, double pitch, double radius) {
  return Staggered(area, pitch, pitch, [&](Point p) {
    const Point centre = p + Point{chance.Within(pitch / 2), chance.Within(pitch / 2)};
    const double r = radius * chance.Between(0.5, 1.2);
    return Oval(centre, r, r * 0.65);
  });
}

Shape Scallops(Rect band, double pitch) {
  const int count = std::max(1L, std::lround(band.w / pitch));
  const double radius = band.w / count / 2;
  Shape shape = Line({band.At(0, 0), band.At(1, 0)});
  // The top edge ran left to right, so the arcs go right to left to keep one unbroken outline.
  for (int i = count - 1; i >= 0; --i)
    shape.Arc(band.Cell(i, count).At(0.5, 1), radius, radius * 0.7, 0, kPi);
  return shape.Close();
}

Shape Blob(Chance& chance, Rect area, double roughness) {
  constexpr int kCorners = 10;
  std::vector<Point> corners;
  for (int i = 0; i < kCorners; ++i) {
    // The curve passes through the midpoints between corners. Without roughness these lie at 0.525
    // times cos 18°, or 0.499, so the blob just fills its area.
    const Point p = Polar(2 * kPi * i / kCorners, 0.525 + chance.Within(roughness));
    corners.push_back(area.At(0.5 + p.x, 0.5 + p.y));
  }
  Shape shape = Shape().Move((corners.back() + corners.front()) * 0.5);
  for (int i = 0; i < kCorners; ++i)
    shape.Bend(corners[i], (corners[i] + corners[(i + 1) % kCorners]) * 0.5);
  return shape.Close();
}

Shape Rolling(Chance& chance, Rect area, double wavelength, double height) {
  std::vector<Point> crest;
  double sign = chance.Odds(0.5) ? 1 : -1;
  // Starts at or before the left edge and ends at or past the right one, so the crest spans the
  // whole width.
  for (double x = -chance.Between(0, wavelength / 2); x < area.w + wavelength / 2;
       x += wavelength / 2) {
    crest.push_back({area.x + x, area.y + (sign = -sign) * height * chance.Between(0.3, 1)});
  }
  return Spline(crest)
      .Line({crest.back().x, area.Bottom()})
      .Line({crest.front().x, area.Bottom()})
      .Close();
}

}  // namespace lookwell::studio
