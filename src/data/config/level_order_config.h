#pragma once

#include <mutex>
#include <string>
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
  void LoadFromFile() override;
  void OnNoText(const std::string& answer) override;
  // Logs why a list is not taken, unless the last one was not taken for the same reason.
  bool Refuse(std::string_view why);

  mutable std::mutex mutex;
  LevelOrder data;
  // While the cache is read, its file; afterwards empty, for the object that is downloaded.
  std::string textSource;
  std::string lastRefusal;
};

}  // namespace lookwell
