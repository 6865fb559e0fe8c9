#pragma once

#include "engine/core/saturating.h"

namespace lookwell {

// Spaces the interstitials at the start of levels: with an interval of 2, every third one is due.
class StartCounter {
 public:
  void Count() { count = SaturatingAdd(count, 1); }

  // Starts afresh when one is due.
  bool TakeIfDue(int interval) {
    if (count < interval) return false;
    count = kFresh;
    return true;
  }

 private:
  static constexpr int kFresh = -1;

  int count = kFresh;
};

}  // namespace lookwell
