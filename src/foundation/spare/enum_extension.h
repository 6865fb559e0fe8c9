#pragma once

#include <map>

#include "foundation/spare/string_extension.h"

namespace lookwell {

// An enumeration takes part by having, beside it, a function
// `std::map<T, std::string_view> EnumNames(T)`.
class EnumExtension {
 public:
  // The lowest value of that name, whatever the case; numbers are no names.
  template <class T>
  static T ToEnum(std::string_view text, T fallback) {
    for (const auto& [value, name] : EnumNames(T())) {
      if (StringExtension::EqualsAnyCaseInvariant(name, text)) return value;
    }
    return fallback;
  }

  // Falls back on the lowest value of all.
  template <class T>
  static T ToEnum(std::string_view text) {
    return ToEnum(text, EnumNames(T()).begin()->first);
  }
};

}  // namespace lookwell
