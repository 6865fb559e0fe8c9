/*
 * Declares the iOS reader and writer of the cloud copy, whose private steps form one chain of
 * callbacks from LoadData to ConflictsCallback.
 */
#pragma once

#include "data/cloud/cloud_save_provider.h"
#include "data/cloud/ios/gk_native_extensions.h"

namespace lookwell {

// Keeps the cloud copy in the saved games of iOS.
class IosPlaySaveProvider final : public CloudSaveProvider {
 public:
  void InitialLoadSavings() override;
  void LoadSavings() override;

 private:
  // Shared by the callbacks of one comparison, so its state lasts between loads.
  struct Conflict;

  void Write() override;

  void LoadData();
  void ResolveConflicts(std::optional<GKNativeExtensions::Records> list);
  void LoadOnly(const SavedGameDataGameCenter& record);
  void LoadNext(std::shared_ptr<Conflict> conflict);
  void ConflictsCallback(bool status, std::optional<GameSave> payload = std::nullopt);
};

}  // namespace lookwell
