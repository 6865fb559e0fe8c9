/*
 * A plain colour value whose operators work on all four channels, opacity included, which is what
 * Lerp needs to blend two colours.
 */
#pragma once

namespace lookwell {

// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
  // Channels run from 0 to 255 here, but opacity still from 0 to 1.
  static constexpr Color Rgb(int r, int g, int b, float a = 1) {
    return {r / 255.f, g / 255.f, b / 255.f, a};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Sums and differences are not clamped, so intermediate values may leave the range 0 to 1.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float t) const { return {r * t, g * t, b * t, a * t}; }
  bool operator==(const Color&) const = default;

  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

}  // namespace lookwell
