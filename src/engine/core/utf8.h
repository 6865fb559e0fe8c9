#pragma once

#include <cstddef>
#include <string_view>

namespace lookwell {

// Reads the character at the position and moves past it. A broken byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position);

}  // namespace lookwell
