#pragma once

#include <random>

#include "app/driver/driver.h"

namespace lookwell {

// Does anything that a finger, the back key or the phone itself can do, in any order.
class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : chance(seed) {}

  void Act(Driver& game);

  // From 0 up to, but not including, the count.
  int Below(int count) { return static_cast<int>(chance() % count); }

 private:
  Vec2 Anywhere();
  Vec2 OnATarget(Driver& game);
  void Swipe(Driver& game, int fingers);

  std::mt19937 chance;
};

}  // namespace lookwell
