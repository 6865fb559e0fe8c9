#pragma once

#include "bonus/classic/bonus_level_screen_manager.h"
#include "bonus/month_bundle_screen.h"

namespace lookwell {

// Loads the selected month's classic level, whose key is the same on every device.
class BonusLevelLoadingScreen : public MonthBundleScreen<BonusLevelScreenManager> {
 public:
  std::string ObjectKey() const override;

 private:
  void OnOpen() override;
  bool IsBundleValid() const override;
  void Download(ProgressHandler progress, CompleteHandler complete) override;
};

}  // namespace lookwell
