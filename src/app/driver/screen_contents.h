#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace lookwell {

// What a player can read and tap, from back to front. Rectangles are whole screen pixels.
struct ScreenContents {
  struct ShownText {
    std::string text;
    Box rect;
  };

  // Something that a tap at the middle of its rectangle would reach.
  struct Target {
    std::string name;
    std::string className;
    Box rect;
  };

  static ScreenContents Current();

  // Whether one of the texts holds this.
  bool Shows(std::string_view text) const;
  // Those with this name or class.
  std::vector<Target> Targets(std::string_view nameOrClass) const;

  std::string scene;
  std::vector<ShownText> texts;
  std::vector<Target> targets;
};

}  // namespace lookwell
