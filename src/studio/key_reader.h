#pragma once

#include <charconv>
#include <string_view>

namespace lookwell::studio {

// Reads an object key from the left. Each step consumes its part and says whether it was there.
class KeyReader {
 public:
  explicit KeyReader(std::string_view key) : rest(key) {}

  bool Text(std::string_view text) {
    if (!rest.starts_with(text)) return false;
    rest.remove_prefix(text.size());
    return true;
  }

  // A number from 1 to `max` without leading zeros, so that no object has two keys.
  bool Number(int& value, int max) {
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || rest[0] == '0' || value < 1 || value > max) return false;
    rest.remove_prefix(end - rest.data());
    return true;
  }

  std::string_view Rest() const { return rest; }

 private:
  std::string_view rest;
};

}  // namespace lookwell::studio
