/*
 * Points and rectangles as plain values, with the arithmetic for laying things out. Operations
 * return a new value and leave their operands alone. As y runs down, a rectangle's x and y are its
 * top left corner.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace lookwell::studio {

inline constexpr double kPi = std::numbers::pi;

// The studio's x runs right and its y runs down.
struct Point {
  double x = 0;
  double y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
inline double Length(Point a) { return std::hypot(a.x, a.y); }
// Angles run clockwise on screen from the right: a quarter turn, kPi / 2, with length 10 gives
// about {0, 10}, which is downwards.
inline Point Polar(double radians, double length) {
  return {std::cos(radians) * length, std::sin(radians) * length};
}

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static Rect Around(Point centre, double w, double h) {
    return {centre.x - w / 2, centre.y - h / 2, w, h};
  }
  // The rectangle whose bottom edge has its middle at `foot`.
  static Rect Standing(Point foot, double w, double h) {
    // Up is towards smaller y: 20 by 30 on a foot at {50, 100} gives {40, 70, 20, 30}.
    return {foot.x - w / 2, foot.y - h, w, h};
  }

  double Right() const { return x + w; }
  double Bottom() const { return y + h; }
  // The point that lies these fractions across and down.
  Point At(double across, double down) const { return {x + w * across, y + h * down}; }
  Point Centre() const { return At(0.5, 0.5); }
  // Each side moves in, so a width of 100 with a dx of 10 becomes 80. Negative values grow the
  // rectangle.
  Rect Inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  Rect Inset(double by) const { return Inset(by, by); }
  Rect Moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
  // One cell of a grid laid over the rectangle.
  Rect Cell(int column, int columns, int row = 0, int rows = 1) const {
    return {x + w * column / columns, y + h * row / rows, w / columns, h / rows};
  }

  bool Contains(Point p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Bottom(); }
  // Two opposite corners are enough, as the sides are parallel to the axes. Edges count as inside.
  bool Contains(const Rect& other) const {
    return Contains(other.At(0, 0)) && Contains(other.At(1, 1));
  }
  // The shared area. Each factor is held at 0 on its own, or two negative gaps would multiply to a
  // positive area.
  double Overlap(const Rect& other) const {
    return std::max(0.0, std::min(Right(), other.Right()) - std::max(x, other.x)) *
           std::max(0.0, std::min(Bottom(), other.Bottom()) - std::max(y, other.y));
  }
};

// Rectangles that merely touch share no area and do not count.
inline bool OverlapsAny(Rect area, std::span<const Rect> others) {
  return std::ranges::any_of(others, [&](const Rect& other) { return other.Overlap(area) > 0; });
}

}  // namespace lookwell::studio
