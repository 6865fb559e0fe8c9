/*
 * Strips the outer brackets, then cuts three pieces off the front; whatever follows the third is
 * ignored.
 */
#include "data/daily/spare/tuple_converter.h"

namespace lookwell {

std::optional<std::array<std::string, 3>> TupleConverter::ConvertFrom(std::string_view text) {
  for (const char bracket : {'(', ')'}) {
    while (text.starts_with(bracket)) text.remove_prefix(1);
    while (text.ends_with(bracket)) text.remove_suffix(1);
  }
  std::array<std::string, 3> pieces;
  for (std::string& piece : pieces) {
    while (text.starts_with(',')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Without another comma, substr takes the rest, so "(2023,1,29)" ends with "29".
    piece = text.substr(0, text.find(','));
    text.remove_prefix(piece.size());
  }
  return pieces;
}

}  // namespace lookwell
