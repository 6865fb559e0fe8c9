/*
 * One 64-bit Mersenne Twister per process, seeded from the system's entropy, serves all draws
 * through Bits, which holds the generator's lock.
 */
#include "engine/core/random.h"

#include <mutex>
#include <random>

#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct Generator {
  Generator() {
    std::random_device device;
    engine.seed(std::uint64_t{device()} << 32 | device());
  }

  std::mutex mutex;
  std::mt19937_64 engine;
};

}  // namespace

void Random::Seed(std::uint64_t seed) {
  auto& generator = ProcessState<Generator>();
  std::lock_guard lock(generator.mutex);
  generator.engine.seed(seed);
}

std::uint64_t Random::Bits() {
  auto& generator = ProcessState<Generator>();
  std::lock_guard lock(generator.mutex);
  return generator.engine();
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The width is taken in 64 bits, as max - min can overflow an int. From -5 to 5 it is 10, so
  // bits ending in 7 give 2.
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % (std::int64_t{max} - min)));
}

float Random::Range(float min, float max) {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the fraction before scaling stays below 1.
  return min + (max - min) * static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace lookwell
