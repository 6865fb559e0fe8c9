#pragma once

#include <functional>
#include <vector>

#include "studio/drawing/geometry.h"

namespace lookwell::studio {

// An outline of straight and curved segments, to be filled, stroked or clipped to.
class Shape {
 public:
  enum class Verb { Move, Line, Curve, Close };
  struct Segment {
    Verb verb;
    Point to;
    Point control1;
    Point control2;
  };

  Shape& Move(Point to);
  Shape& Line(Point to);
  Shape& Curve(Point control1, Point control2, Point to);
  Shape& Bend(Point control, Point to);
  // Part of an ellipse, joined to what came before. Angles run clockwise from the right.
  Shape& Arc(Point centre, double rx, double ry, double fromRadians, double toRadians);
  Shape& Close();
  Shape& Add(const Shape& other);

  Shape Mapped(const std::function<Point(Point)>& map) const;
  Shape Moved(double dx, double dy) const;
  Shape Turned(Point pivot, double radians) const;
  const std::vector<Segment>& Segments() const { return segments; }

 private:
  std::vector<Segment> segments;
};

Shape Box(Rect rect, double radius = 0);
Shape Oval(Point centre, double rx, double ry);
Shape Oval(Rect rect);
Shape Circle(Point centre, double radius);
// A box with a half-round top.
Shape Arch(Rect rect);
Shape Line(const std::vector<Point>& points);
Shape Polygon(const std::vector<Point>& points);
// A smooth open line through the points.
Shape Spline(const std::vector<Point>& points);
Shape Star(Point centre, double outerRadius, double innerRadius, int tips = 5);
Shape Heart(Point centre, double radius);
// A pointed leaf from `root` to `tip`.
Shape Leaf(Point root, Point tip, double width);

}  // namespace lookwell::studio
