#include "foundation/spare/tuple_key_converter.h"

#include <fmt/format.h>

#include <sstream>

namespace lookwell::detail {

std::vector<int> ParseTuple(std::string_view name, std::size_t size) {
  std::vector<int> items;
  if (std::ranges::count(name, ',') + 1 != static_cast<long>(size)) return items;
  std::istringstream parts(std::string(name.substr(1, name.size() - 2)) + ",");
  for (std::string part; std::getline(parts, part, ',');) {
    std::istringstream number(part);
    char extra;
    if (!(number >> items.emplace_back()) || number >> extra) {
      throw std::invalid_argument(fmt::format("\"{}\" in the key {} is no integer", part, name));
    }
  }
  return items.size() == size ? items : std::vector<int>();
}

std::string FormatTuple(std::span<const int> items) {
  return fmt::format("({})", fmt::join(items, ", "));
}

}  // namespace lookwell::detail
