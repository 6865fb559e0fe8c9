#pragma once

#include <memory>
#include <optional>

#include "data/cloud/game_save_provider.h"
#include "data/save/game_save.h"

namespace lookwell {

// What the Android and iOS providers share: when the cloud copy may be merged or overwritten.
class CloudSaveProvider : public IGameSave, public std::enable_shared_from_this<CloudSaveProvider> {
 public:
  void Init(std::string name) override { fileName = std::move(name); }
  void FetchSavings() override;
  void Save() override;

 protected:
  virtual void Write() = 0;

  // Logs the reason when it says no.
  bool MayOverwrite() const;
  // The live progress, or nothing when it cannot be serialized.
  static std::optional<std::string> BytesToCommit();
  static bool IsAhead(const GameSave& copy);

  // For callbacks, which keep their provider alive.
  template <typename Provider>
  static std::shared_ptr<Provider> Share(Provider* provider) {
    return {provider->shared_from_this(), provider};
  }

  std::string fileName;
  std::optional<GameSave> gameSaveModel;
  bool isRequiredFetch = false;
  bool isLoadingInProcess = true;
  // A copy that nobody has looked at may hold more progress than the device.
  bool hasReadCloud = false;
  int readsUnderWay = 0;
};

}  // namespace lookwell
