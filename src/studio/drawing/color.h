#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lookwell::studio {

// A colour with straight alpha and channels from 0 to 1. It converts from 0xRRGGBB.
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  constexpr Color() = default;
  constexpr Color(uint32_t rgb)
      : r((rgb >> 16 & 255) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0) {}
  constexpr Color(double r, double g, double b, double a) : r(r), g(g), b(b), a(a) {}

  constexpr Color Mixed(Color other, double share) const {
    return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
  }
  // Both keep the colour rich: plain mixing with white or black would turn it grey.
  constexpr Color Lighter(double share) const {
    const double gain = 1 + 0.9 * share * (1 / std::max({r, g, b, 0.5}) - 1);
    return Color(r * gain, g * gain, b * gain, a).Mixed(0xfffcf2, share * (0.7 + 0.3 * share));
  }
  constexpr Color Darker(double share) const {
    return Mixed({r * r * 0.3 + 0.05, g * g * 0.22 + 0.02, b * b * 0.3 + 0.1, 1}, share);
  }
  constexpr Color Faded(double alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite = 0xffffff;
inline constexpr Color kInk = 0x2a1438;

// Roughly how different two colours look: 0 when equal, 1 between black and white.
inline double Distance(Color a, Color b) {
  const double r = a.r - b.r, g = a.g - b.g, blue = a.b - b.b;
  return std::sqrt((3 * r * r + 4 * g * g + 2 * blue * blue) / 9);
}

}  // namespace lookwell::studio
