/*
 * Supplies the shared loading screen with what it needs for a daily bundle: the object key, the
 * local path, the validity check and the download. Each of them reads the key from the data
 * controller anew. The key therefore has to be set before loading starts and must not change until
 * it ends, or the path checked and the bundle fetched would differ.
 */
#include "daily/level/daily_level_loading_screen.h"

#include "content/load_ab_controller.h"
#include "daily/level/transfer_log.h"
#include "data/config/object_key.h"
#include "data/save/data_controller.h"

namespace lookwell {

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

void DailyLevelLoadingScreen::Download(ProgressHandler progress, CompleteHandler complete) {
  LoadAbController::Instance().DownloadAssetDailyBundleAsync(
      currentLevelUrl(), OnWriteObjectProgressEvent("DAILY", std::move(progress)),
      std::move(complete), {});
}

}  // namespace lookwell
