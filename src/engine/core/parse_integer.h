#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lookwell {

// None unless the whole text is a decimal number that fits a T.
template <class T = std::int64_t>
std::optional<T> ParseInteger(std::string_view text) {
  T value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace lookwell
