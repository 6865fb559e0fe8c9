#pragma once

#include "desktop/stand_ins/cloud/cloud_folder.h"
#include "engine/core/lifetime.h"
#include "platform/cloud/cloud_games.h"

namespace lookwell {

// A games service whose saved games are the files of a folder.
class FolderCloudGames final : public CloudGames, private SavedGameClient {
 public:
  // The steps that are told to fail.
  struct Faults {
    bool unsupported = false;
    bool signIn = false;
    bool open = false;
    bool read = false;
    bool commit = false;
  };

  explicit FolderCloudGames(CloudFolder folder) : folder(std::move(folder)) {}

  bool IsSupported() const override { return !faults.unsupported; }
  void Activate() override { isActive = true; }
  void Authenticate(std::function<void(bool, const std::string&)> done) override;
  void SignOut() override { isSignedIn = false; }
  SavedGameClient* SavedGames() override { return isSignedIn ? this : nullptr; }

  // Of the last commit; the folder keeps only the bytes.
  const std::string& Description() const { return lastDescription; }

  Faults faults;

 private:
  void Open(const std::string& name, ConflictRule rule,
            std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) override;
  void Read(const SavedGameMetadata& game,
            std::function<void(SavedGameStatus, const std::string&)> done) override;
  void Commit(const SavedGameMetadata& game, const std::string& description,
              const std::string& bytes, std::function<void(SavedGameStatus)> done) override;

  void Settle(const std::string& name, const ConflictRule& rule);

  Lifetime lifetime;
  CloudFolder folder;
  bool isActive = false;
  bool isSignedIn = false;
  std::string lastDescription;
};

}  // namespace lookwell
