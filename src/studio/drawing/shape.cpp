/*
 * Builds outlines as lists of segments, with no drawing of its own. The building methods append
 * and return the shape itself, so that calls chain, and Bend and Arc come down to cubic curves.
 * Mapped, Moved and Turned return a changed copy instead. The free functions put ready figures
 * together from these.
 */
#include "studio/drawing/shape.h"

namespace lookwell::studio {

Shape& Shape::Move(Point to) {
  segments.push_back({Verb::Move, to});
  return *this;
}

Shape& Shape::Line(Point to) {
  // The first point becomes a move, so loops and Arc can begin a shape without a case of their
  // own.
  segments.push_back({segments.empty() ? Verb::Move : Verb::Line, to});
  return *this;
}

Shape& Shape::Curve(Point control1, Point control2, Point to) {
  segments.push_back({Verb::Curve, to, control1, control2});
  return *this;
}

// Writes a curve with one control point as the equal cubic, whose control points lie two thirds of
// the way to it: from 0 over 3 to 6 they are 2 and 4. It starts at the last segment's point, so
// there must be one, and not a Close, which holds none.
Shape& Shape::Bend(Point control, Point to) {
  const Point from = segments.back().to;
  return Curve(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Shape& Shape::Arc(Point centre, double rx, double ry, double fromRadians, double toRadians) {
  const auto at = [&](double a) { return centre + Point{rx * std::cos(a), ry * std::sin(a)}; };
  const auto tangent = [&](double a) { return Point{-rx * std::sin(a), ry * std::cos(a)}; };
  // One cubic follows no more than a quarter turn closely.
  const int steps = std::max(1.0, std::ceil(std::abs(toRadians - fromRadians) / (kPi / 2) - 1e-6));
  // Carries the sign of the sweep, so an arc whose end angle is smaller runs the other way round.
  const double step = (toRadians - fromRadians) / steps;
  // How far the control points lie along the tangent: about 0.552 for a quarter turn.
  const double reach = 4.0 / 3 * std::tan(step / 4);
  Line(at(fromRadians));
  for (int i = 0; i < steps; ++i) {
    const double a = fromRadians + i * step, b = a + step;
    Curve(at(a) + tangent(a) * reach, at(b) - tangent(b) * reach, at(b));
  }
  return *this;
}

Shape& Shape::Close() {
  segments.push_back({Verb::Close});
  return *this;
}

// A shape begun with Line or Arc opens with a move, so it stays an outline of its own here.
Shape& Shape::Add(const Shape& other) {
  segments.insert(segments.end(), other.segments.begin(), other.segments.end());
  return *this;
}

// Moves the control points with the ends, which is exact for shifts, turns and scaling. Under a
// map that bends, straight segments still stay straight between their mapped ends.
Shape Shape::Mapped(const std::function<Point(Point)>& map) const {
  Shape mapped = *this;
  for (Segment& segment : mapped.segments) {
    segment.to = map(segment.to);
    if (segment.verb != Verb::Curve) continue;
    segment.control1 = map(segment.control1);
    segment.control2 = map(segment.control2);
  }
  return mapped;
}

Shape Shape::Moved(double dx, double dy) const {
  return Mapped([&](Point p) { return p + Point{dx, dy}; });
}

Shape Shape::Turned(Point pivot, double radians) const {
  return Mapped([&](Point p) {
    // Lays the x offset along the turned x axis and the y offset along the axis a quarter turn
    // further on. A point 1 to the right of the pivot, turned by kPi / 2, ends 1 below it.
    return pivot + Polar(radians, p.x - pivot.x) + Polar(radians + kPi / 2, p.y - pivot.y);
  });
}

Shape Box(Rect rect, double radius) {
  if (radius <= 0) return Polygon({rect.At(0, 0), rect.At(1, 0), rect.At(1, 1), rect.At(0, 1)});
  // Never more than half the shorter side: 100 by 40 with a radius of 30 gets 20, and so round
  // ends.
  const double r = std::min({radius, rect.w / 2, rect.h / 2});
  // Its corners are the centres of the corner arcs. Arc's joining lines make the sides, and Close
  // the last one.
  const Rect inner = rect.Inset(r);
  return Shape()
      .Arc(inner.At(0, 0), r, r, kPi, 1.5 * kPi)
      .Arc(inner.At(1, 0), r, r, 1.5 * kPi, 2 * kPi)
      .Arc(inner.At(1, 1), r, r, 0, kPi / 2)
      .Arc(inner.At(0, 1), r, r, kPi / 2, kPi)
      .Close();
}

Shape Oval(Point centre, double rx, double ry) {
  return Shape().Arc(centre, rx, ry, 0, 2 * kPi).Close();
}

Shape Oval(Rect rect) { return Oval(rect.Centre(), rect.w / 2, rect.h / 2); }

Shape Circle(Point centre, double radius) { return Oval(centre, radius, radius); }

Shape Arch(Rect rect) {
  // A rectangle lower than half its width gets a flatter top: 100 by 30 rises 30, not 50.
  const double rise = std::min(rect.w / 2, rect.h);
  return Shape()
      .Arc({rect.Centre().x, rect.y + rise}, rect.w / 2, rise, kPi, 2 * kPi)
      .Line(rect.At(1, 1))
      .Line(rect.At(0, 1))
      .Close();
}

Shape Line(const std::vector<Point>& points) {
  Shape shape;
  for (Point point : points) shape.Line(point);
  return shape;
}

Shape Polygon(const std::vector<Point>& points) { return Line(points).Close(); }

Shape Spline(const std::vector<Point>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // Repeats the end points beyond either end, so the outer spans have neighbours too. At least one
  // point is needed.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  Shape shape;
  shape.Move(at(0));
  // At each point the curve runs parallel to the line between its two neighbours, on both sides
  // alike, so it passes without a corner. For 0, 6 and 12 the control points around 6 are 4 and 8.
  for (int i = 0; i < last; ++i) {
    shape.Curve(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6),
                at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6), at(i + 1));
  }
  return shape;
}

Shape Star(Point centre, double outerRadius, double innerRadius, int tips) {
  Shape shape;
  for (int i = 0; i < 2 * tips; ++i) {
    // Outer and inner points take turns, 36 degrees apart for five tips, and the quarter turn back
    // sets the first tip straight up.
    shape.Line(centre + Polar(i * kPi / tips - kPi / 2, i % 2 ? innerRadius : outerRadius));
  }
  return shape.Close();
}

Shape Heart(Point centre, double radius) {
  const auto at = [&](double x, double y) { return centre + Point{x, y} * radius; };
  return Shape()
      .Move(at(0, -0.45))
      .Curve(at(0.5, -1.3), at(1.85, -0.3), at(0, 0.9))
      .Curve(at(-1.85, -0.3), at(-0.5, -1.3), at(0, -0.45))
      .Close();
}

Shape Leaf(Point root, Point tip, double width) {
  const Point along = tip - root, middle = root + along * 0.5;
  // A bend reaches half as far as its control point, so with a width of 20 the leaf bulges 10 to
  // each side and is 20 across.
  const Point side = Polar(std::atan2(along.y, along.x) + kPi / 2, width);
  return Shape().Move(root).Bend(middle + side, tip).Bend(middle - side, root).Close();
}

}  // namespace lookwell::studio
