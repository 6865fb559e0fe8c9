#pragma once

#include "engine/graphics/color.h"

namespace lookwell {

// Variations of a colour.
class ColorExtensions {
 public:
  static constexpr Color A(Color color, float alpha) { return color.WithAlpha(alpha); }
};

}  // namespace lookwell
