#pragma once

#include "desktop/stand_ins/cloud/cloud_folder.h"
#include "platform/cloud/native_saved_games.h"

namespace lookwell {

// The native side of iOS saved games, over the same kind of folder as FolderCloudGames.
class FolderNativeSavedGames final : public NativeSavedGames {
 public:
  // The requests that are told to fail.
  struct Faults {
    bool fetch = false;
    bool load = false;
    bool write = false;
  };

  explicit FolderNativeSavedGames(CloudFolder folder) : folder(std::move(folder)) {}

  // Nobody watches the folder, so notices come only of this device's own saves that conflict.
  void Listen(ListAnswer conflict, RecordAnswer) override { conflictNotice = conflict; }
  void Fetch(ListAnswer done) override;
  void Resolve(std::span<const NativeSavedGame> records, const std::string& bytes,
               SuccessAnswer done) override;
  void Delete(const std::string& name, SuccessAnswer done) override;
  void Save(const std::string& bytes, const std::string& name, RecordAnswer done) override;
  void Load(const NativeSavedGame& record, BytesAnswer done) override;

  Faults faults;

 private:
  CloudFolder folder;
  ListAnswer conflictNotice = nullptr;
};

}  // namespace lookwell
