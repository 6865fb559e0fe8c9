#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace lookwell {

namespace detail {
// None unless the name has that many parts. Throws std::invalid_argument for one that is no
// integer.
std::vector<int> ParseTuple(std::string_view name, std::size_t size);
std::string FormatTuple(std::span<const int> items);
}  // namespace detail

// Reads and writes a JSON object whose names are tuples of integers, such as "(2026, 3)".
// The caller includes the JSON library.
template <std::size_t Size, class Value, class Json = nlohmann::ordered_json>
class BasicTupleKeyConverter {
 public:
  using Map = std::map<std::array<int, Size>, Value>;

  // Skips tuples of another size and stops at the first name that is no tuple. A key that comes
  // twice throws std::invalid_argument.
  static Map ReadJson(const Json& object) {
    Map map;
    for (const auto& [name, value] : object.items()) {
      if (name.find('(') == name.npos || name.find(')') == name.npos) break;
      const std::vector<int> items = detail::ParseTuple(name, Size);
      if (items.empty()) continue;
      std::array<int, Size> key;
      std::ranges::copy(items, key.begin());
      if (!map.emplace(key, value.template get<Value>()).second) {
        throw std::invalid_argument("The key " + name + " comes twice");
      }
    }
    return map;
  }

  static Json WriteJson(const Map& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[detail::FormatTuple(key)] = value;
    return object;
  }
};

template <class Value>
using TupleKeyConverter = BasicTupleKeyConverter<3, Value>;
template <class Value>
using TupleKeyConverter1 = BasicTupleKeyConverter<2, Value>;

}  // namespace lookwell
