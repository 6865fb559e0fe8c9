#include "daily/level/daily_level_loading_screen.h"

#include "content/load_ab_controller.h"
#include "data/config/object_key.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"

namespace lookwell {
namespace {

void LogTransfer(const TransferProgress& progress) {
  Log::Info("TRANSFER: PERCENT:{}", progress.percentDone);
  if (!progress.isCompleted) return;
  Log::Info("DAILY ISCompleted {}", progress.filePath);
  Log::Info("TRANSFER: DOWNLOADED LEVEL {}", progress.key);
}

}  // namespace

const std::string& DailyLevelLoadingScreen::currentLevelUrl() {
  return DataController::Instance()->DailyLevelUrl;
}

std::string DailyLevelLoadingScreen::BundlePath() const {
  return PathOfKey(LoadAbController::Instance().DigitalOceanService->DailyAssetBundleDir,
                   currentLevelUrl());
}

bool DailyLevelLoadingScreen::IsBundleValid() const {
  return LoadAbController::Instance().IsDailyLevelValid(BundlePath());
}

void DailyLevelLoadingScreen::Download(CompleteHandler complete) {
  LoadAbController::Instance().DownloadAssetDailyBundleAsync(currentLevelUrl(), LogTransfer,
                                                             std::move(complete), {});
}

}  // namespace lookwell
