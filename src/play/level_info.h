#pragma once

#include <memory>

namespace lookwell {

struct LevelData;

// A loaded level, on its way to a play controller.
struct LevelInfo {
  std::shared_ptr<const LevelData> BundleData;
  int Number = 0;
};

}  // namespace lookwell
