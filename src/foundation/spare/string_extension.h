#pragma once

#include <string>
#include <string_view>

namespace lookwell {

// Comparisons of UTF-8 text that ignore case.
class StringExtension {
 public:
  static bool EqualsAnyCaseInvariant(std::string_view a, std::string_view b);
  static bool ContainsAnyCaseInvariant(std::string_view haystack, std::string_view needle);
  // By the rules of the device's language: in Turkish and Azerbaijani, I and i are two letters.
  static bool ContainsAnyCase(std::string_view haystack, std::string_view needle);
};

}  // namespace lookwell
