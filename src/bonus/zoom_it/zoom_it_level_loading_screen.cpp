/*
 * Builds the store key of the selected month's picture for the shared load controller to download,
 * while the validity check goes by the local bundle path.
 */
#include "bonus/zoom_it/zoom_it_level_loading_screen.h"

#include "bonus/zoom_it/zoom_it_level_manager.h"
#include "daily/level/transfer_log.h"
#include "platform/device.h"

namespace lookwell {

std::string ZoomItLevelLoadingScreen::ObjectKey() const {
  const BonusLevelData& month = ZoomItLevelManager::SelectedBonusLevel();
  const char* platform = Device::Current().kind == DeviceKind::Ios ? "IOS" : "Android";
  // The month gets no leading zero: year 2024 and month 3 on iOS give IOS/bonus/2024_3_75.
  return fmt::format("{}/bonus/{}_{}_75", platform, month.Year, month.Month);
}

bool ZoomItLevelLoadingScreen::IsBundleValid() const {
  return LoadAbController::Instance().IsZoomItLevelValid(BundlePath());
}

void ZoomItLevelLoadingScreen::Download(ProgressHandler progress, CompleteHandler complete) {
  LoadAbController::Instance().DownloadAssetZoomItBundleAsync(
      ObjectKey(), OnWriteObjectProgressEvent("DAILY", std::move(progress)), std::move(complete),
      {});
}

}  // namespace lookwell
