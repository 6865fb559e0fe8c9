#pragma once

#include <cstdint>

namespace lookwell {

// The game's one source of chance. Unless seeded it differs from run to run. Any thread may use it.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t Bits();
  // From min up to, but not including, max; min when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);
};

}  // namespace lookwell
