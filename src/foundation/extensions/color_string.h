#pragma once

#include <fmt/core.h>
#include <string>
#include <string_view>

#include "engine/graphics/color.h"

namespace lookwell {

// Marks up text for a log that shows colours. Ours shows none, so the colour is dropped.
class ColorString {
 public:
  static std::string Paint(Color, std::string_view message) { return std::string(message); }
  static std::string Paint(Color, std::string_view header, std::string_view message) {
    return fmt::format("{} : {}", header, message);
  }
};

}  // namespace lookwell
