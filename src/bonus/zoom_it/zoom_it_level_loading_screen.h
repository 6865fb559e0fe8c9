#pragma once

#include "bonus/month_bundle_screen.h"
#include "bonus/zoom_it/zoom_it_screen_manager.h"

namespace lookwell {

// Loads the selected month's ZoomIt picture, of which iOS has its own copy.
class ZoomItLevelLoadingScreen : public MonthBundleScreen<ZoomItScreenManager> {
 public:
  std::string ObjectKey() const override;

 private:
  bool IsBundleValid() const override;
  void Download(ProgressHandler progress, CompleteHandler complete) override;
};

}  // namespace lookwell
