/*
 * Declares a provider whose loads and saves share one asynchronous open and differ in the step
 * that follows it.
 */
#pragma once

#include <functional>

#include "data/cloud/cloud_save_provider.h"
#include "platform/cloud/saved_game_client.h"

namespace lookwell {

// Keeps the cloud copy in Android's saved games.
class AndroidPlaySaveProvider final : public CloudSaveProvider {
 public:
  void InitialLoadSavings() override;
  void LoadSavings() override;

 private:
  void Write() override;

  // Calls opened after a successful open; on failure the callback is dropped.
  void Open(std::function<void(const SavedGameMetadata&)> opened);
  SavedGameClient::Choice ResolveConflict(const std::string& remote, const std::string& local);
  void OpenAndRead();
  void Read(const SavedGameMetadata& game);
  void Commit(const SavedGameMetadata& game);
  // Replaces the copy held so far, even by one with a lower level.
  void Hold(GameSave copy);
};

}  // namespace lookwell
