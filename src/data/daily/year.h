#pragma once

#include <functional>

namespace lookwell {

// Names one calendar day in the daily progress.
struct Year {
  bool operator==(const Year&) const = default;

  int _year = 0;
  int _month = 0;
  int _day = 0;
};

}  // namespace lookwell

template <>
struct std::hash<lookwell::Year> {
  std::size_t operator()(const lookwell::Year& key) const {
    return std::hash<int>()(key._year ^ key._month ^ key._day);
  }
};
