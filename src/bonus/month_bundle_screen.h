#pragma once

#include "content/load_ab_controller.h"
#include "platform/device.h"
#include "play/screens/level_loading_screen.h"

namespace lookwell {

// The loading screen of a level that is one bundle of the bonus folder.
template <class Root>
class MonthBundleScreen : public LevelLoadingScreen<Root> {
 public:
  // Below the store's root and the bonus folder alike.
  virtual std::string ObjectKey() const = 0;

 protected:
  // Logs how a download is getting on.
  static ProgressHandler OnWriteObjectProgressEvent(const char* tag) {
    return [tag](const TransferProgress& progress) {
      Log::Info("TRANSFER: PERCENT:{}", progress.percentDone);
      if (!progress.isCompleted) return;
      Log::Info("{} ISCompleted{}", tag, progress.filePath);
      Log::Info("TRANSFER: DOWNLOADED LEVEL {}", progress.key);
    };
  }

  std::string BundlePath() const override {
    return LoadAbController::Instance().DigitalOceanService->BonusAssetBundleDir / ObjectKey();
  }
};

}  // namespace lookwell
