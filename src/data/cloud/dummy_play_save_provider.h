#pragma once

#include "data/cloud/game_save_provider.h"

namespace lookwell {

// The editor's saved games, which only log what they are asked.
class DummyPlaySaveProvider final : public IGameSave {
 public:
  void Init(std::string) override {}
  void InitialLoadSavings() override;
  void LoadSavings() override;
  void FetchSavings() override;
  void Save() override;
};

}  // namespace lookwell
