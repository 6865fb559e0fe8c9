#pragma once

#include <functional>

namespace lookwell {

// Names one calendar month in the bonus and ZoomIt progress.
struct Month {
  bool operator==(const Month&) const = default;

  int _year = 0;
  int _month = 0;
};

}  // namespace lookwell

template <>
struct std::hash<lookwell::Month> {
  std::size_t operator()(const lookwell::Month& key) const {
    return std::hash<int>()(key._year ^ key._month);
  }
};
