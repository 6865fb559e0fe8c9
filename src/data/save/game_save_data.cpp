#include "data/save/game_save_data.h"

#include "data/daily/daily_challenge_data.h"

namespace lookwell {

GameSaveData::GameSaveData() : DataManager("game.dat", "GameSave.json") { Load(); }

void GameSaveData::SetRemoteDailyChallengeData(std::shared_ptr<DailyChallengeModel> daily) {
  if (!daily) return;
  Data().remoteDailyChallengeData = std::move(daily);
  Save();
}

void GameSaveData::FetchFrom(const Model& source) {
  // First, because a daily store that has yet to load may save its old record into this model.
  DailyChallengeData::Current().UpdateModel(source.remoteDailyChallengeData);

  Model& model = Data();
  model.LevelNumber = source.LevelNumber;
  model.BonusFreezeCount = source.BonusFreezeCount;
  model.BonusHintCount = source.BonusHintCount;
  model.FoundedHiddenItems = source.FoundedHiddenItems;
  model.zoomItLevelsProgress = source.zoomItLevelsProgress;
  model.remoteDailyChallengeData = source.remoteDailyChallengeData;
}

}  // namespace lookwell
