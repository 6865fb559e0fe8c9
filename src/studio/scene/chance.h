#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

namespace lookwell::studio {

// Random numbers that follow from a text alone. The standard distributions will not do, as they
// differ between libraries and a key must always paint the same level.
class Chance {
 public:
  explicit Chance(std::string_view seed) {
    for (unsigned char c : seed) state = Next() ^ c;
  }

  double Between(double low, double high) { return low + (high - low) * (Next() >> 11) * 0x1p-53; }
  double Within(double reach) { return Between(-reach, reach); }
  bool Odds(double probability) { return Between(0, 1) < probability; }
  int Below(size_t limit) { return static_cast<int>(Next() % limit); }

  template <class Range>
  auto Pick(const Range& range) {
    return range[Below(std::size(range))];
  }
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }
  template <class Range>
  void Shuffle(Range& range) {
    for (size_t i = std::size(range); i > 1; --i) std::swap(range[i - 1], range[Below(i)]);
  }

 private:
  // SplitMix64.
  uint64_t Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  uint64_t state = 0;
};

}  // namespace lookwell::studio
