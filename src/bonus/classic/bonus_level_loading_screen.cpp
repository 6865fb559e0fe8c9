/*
 * Supplies what is particular to a classic level's bundle: its key, its validity check and its
 * download. MonthBundleScreen builds the local path from the same key, so a change to the key
 * moves both the object fetched and the place where it is looked for.
 */
#include "bonus/classic/bonus_level_loading_screen.h"

#include "bonus/classic/bonus_level_manager.h"
#include "daily/level/transfer_log.h"

namespace lookwell {

std::string BonusLevelLoadingScreen::ObjectKey() const {
  const BonusLevelData& month = BonusLevelManager::SelectedBonusLevel();
  // The month is not padded: May 2023 gives "Android/bonus/2023_5".
  return fmt::format("Android/bonus/{}_{}", month.Year, month.Month);
}

void BonusLevelLoadingScreen::OnOpen() {
  Log::Info("OnOpen LOADING SCREEN");
  MonthBundleScreen::OnOpen();
}

bool BonusLevelLoadingScreen::IsBundleValid() const {
  return LoadAbController::Instance().IsBonusLevelValid(BundlePath());
}

void BonusLevelLoadingScreen::Download(ProgressHandler progress, CompleteHandler complete) {
  Log::Info("DOWNLOAD BONUS!!!");
  LoadAbController::Instance().DownloadAssetBonusBundleAsync(
      ObjectKey(), OnWriteObjectProgressEvent("Bonus", std::move(progress)), std::move(complete),
      {});
}

}  // namespace lookwell
