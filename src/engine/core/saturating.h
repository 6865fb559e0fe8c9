#pragma once

#include <limits>

namespace lookwell {

// Counters that the game adds to may start from any number that a save or a server gave; they
// stop at the ends of their type instead of wrapping round.
template <class T>
constexpr T SaturatingAdd(T value, T amount) {
  T sum{};
  if (!__builtin_add_overflow(value, amount, &sum)) return sum;
  return amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace lookwell
