#pragma once

#include <string>

namespace lookwell {

// A typeface by name. The default, and any name that the host lacks, is the game's own face.
struct Font {
  bool operator==(const Font&) const = default;

  std::string name;
};

}  // namespace lookwell
