#pragma once

#include <string>

namespace lookwell {

// Gives UTF-8 text without a mark. A leading mark selects UTF-8, UTF-16 or UTF-32; bytes without
// one are taken to be UTF-8 already.
std::string DecodeByByteOrderMark(std::string bytes);

}  // namespace lookwell
