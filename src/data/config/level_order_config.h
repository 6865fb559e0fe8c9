#pragma once

#include <mutex>
#include <string_view>

#include "data/config/base_digital_ocean_config.h"
#include "data/config/level_order.h"

namespace lookwell {

// The level catalogue: which bundle each normal level plays. Until a download replaces it, it is
// the cached catalogue followed by a few built-in keys. A worker may replace it while it is read.
class LevelOrderConfig final : public BaseDigitalOceanConfig {
 public:
  static constexpr std::string_view DefaultName = "default";

  LevelOrderConfig();

  int LevelsAmount() const;
  // The bundle key of a level, counted from 1; DefaultName outside the catalogue.
  std::string GetPath(int level) const;

  std::string GetCloudPath() const override;
  bool TryParse(const std::string& text) override;

  // 1 selects the test catalogue.
  std::atomic<int> isTestContentMode = 0;

 private:
  mutable std::mutex mutex;
  LevelOrder data;
};

}  // namespace lookwell
