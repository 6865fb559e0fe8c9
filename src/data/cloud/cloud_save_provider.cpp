/*
 * Decides when cloud progress may replace the device's and when the device may overwrite the
 * cloud. Loading leaves a copy in gameSaveModel and may set isRequiredFetch; FetchSavings settles
 * that flag, and until then Save declines. The level number is the sole measure of progress.
 */
#include "data/cloud/cloud_save_provider.h"

#include "data/save/data_controller.h"
#include "engine/core/log.h"

namespace lookwell {
namespace {

void LogNotLoaded() { Log::Info("[PlayService] Savings are not loaded yet. Decline"); }

}  // namespace

void CloudSaveProvider::FetchSavings() {
  Log::Info("[PlayService] FetchSavings request");
  if (isLoadingInProcess) return LogNotLoaded();
  if (!isRequiredFetch) return Log::Info("[PlayService] Fetch not required");
  // Cleared before the remaining checks, so a fetch that finds nothing to take over also lets
  // saving go on.
  isRequiredFetch = false;
  if (!gameSaveModel) return Log::Info("[PlayService] No data to update from");
  // Compared again because play may have continued: a cloud copy at 14 was ahead of level 12, but
  // not of 15.
  if (!IsAhead(*gameSaveModel)) return;
  Log::Info("[PlayService] Fetch data from remote");
  GameSave::FetchFrom(*gameSaveModel);
}

void CloudSaveProvider::Save() {
  Log::Info("[PlayService] Save game request");
  if (MayOverwrite()) Write();
}

bool CloudSaveProvider::MayOverwrite() const {
  if (isLoadingInProcess || readsUnderWay > 0 || !hasReadCloud) {
    LogNotLoaded();
    return false;
  }
  if (isRequiredFetch) Log::Info("[PlayService] Savings are not fetched yet. Decline");
  return !isRequiredFetch;
}

std::optional<std::string> CloudSaveProvider::BytesToCommit() {
  std::string bytes = GameSave::ToByteArray();
  if (!bytes.empty()) return bytes;
  Log::Error("[PlayService] The progress could not be serialized. Decline");
  return std::nullopt;
}

bool CloudSaveProvider::IsAhead(const GameSave& copy) {
  // Equal levels don't count as ahead, so they neither demand a fetch nor block a save.
  return DataController::Data().LevelNumber() < copy.LevelNumber();
}

}  // namespace lookwell
