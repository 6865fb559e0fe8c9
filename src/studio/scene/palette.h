/*
 * Gathers a picture's colours: a set chosen at random for each picture, and constants that are the
 * same in all.
 */
#pragma once

#include <array>

#include "studio/drawing/color.h"
#include "studio/scene/chance.h"

namespace lookwell::studio {

// The colours that one picture keeps to.
struct Palette {
  std::array<Color, 5> accents;
  Color wood;
  Color skyTop;
  Color skyLow;
  Color grass;
  Color leaves;

  // Advances `chance`, so whatever is drawn from it afterwards depends on this call.
  static Palette Choose(Chance& chance);
};

inline constexpr Color kCream = 0xfff6e4;
inline constexpr Color kGold = 0xf7bf3c;
inline constexpr Color kIron = 0x4b4a66;
inline constexpr Color kStone = 0xbdb8c4;
inline constexpr Color kWater = 0x3fb4e6;
inline constexpr Color kLamplight = 0xffe9a0;

}  // namespace lookwell::studio
