#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lookwell {

// Takes apart the text form of a three-part dictionary key, such as "(2023,1,29)".
class TupleConverter {
 public:
  // The first three pieces as they stand, blanks included; nothing when there are fewer.
  static std::optional<std::array<std::string, 3>> ConvertFrom(std::string_view text);
};

}  // namespace lookwell
