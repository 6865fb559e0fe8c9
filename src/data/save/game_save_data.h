#pragma once

#include <algorithm>

#include "data/save/data_manager.h"
#include "data/save/game_save_model.h"

namespace lookwell {

// The player's progress. Setters only store: whoever changes something calls
// DataController::SaveData right after.
class GameSaveData : public DataManager<GameSaveModel> {
 public:
  using Model = GameSaveModel;
  using ZoomItLevelData = lookwell::ZoomItLevelData;
  using ZoomItLevels = std::optional<std::vector<ZoomItLevelData>>;

  GameSaveData();

  // A save may come from anywhere, so the numbers read are the nearest that make sense.
  int LevelNumber() { return std::max(1, Data().LevelNumber); }
  void SetLevelNumber(int value) { Data().LevelNumber = value; }
  bool IsSounds() { return Data().IsSounds; }
  void SetIsSounds(bool value) { Data().IsSounds = value; }
  bool IsMusic() { return Data().IsMusic; }
  void SetIsMusic(bool value) { Data().IsMusic = value; }
  bool IsVibro() { return Data().IsVibro; }
  void SetIsVibro(bool value) { Data().IsVibro = value; }
  int BonusFreezeCount() { return std::max(0, Data().BonusFreezeCount); }
  void SetBonusFreezeCount(int value) { Data().BonusFreezeCount = value; }
  int BonusHintCount() { return std::max(0, Data().BonusHintCount); }
  void SetBonusHintCount(int value) { Data().BonusHintCount = value; }
  int FoundedHiddenItems() { return std::max(0, Data().FoundedHiddenItems); }
  void SetFoundedHiddenItems(int value) { Data().FoundedHiddenItems = value; }

  // Empty until the first ZoomIt find. May be changed in place, but not kept: a merge replaces it.
  ZoomItLevels& SavedZoomItLevels() { return Data().zoomItLevelsProgress; }
  void SetSavedZoomItLevels(ZoomItLevels levels) { SavedZoomItLevels() = std::move(levels); }

  // Writes the local file at once, whatever the free space. Ignores null.
  void SetRemoteDailyChallengeData(std::shared_ptr<DailyChallengeModel> daily);

  std::shared_ptr<Model> GetSerializableObject() { return data; }

  // Takes a cloud copy's progress, daily progress included, and writes nothing. The device keeps
  // its own sound, music and vibration switches.
  void FetchFrom(const Model& source);

  // The state of this run, never saved.
  int countStar = 0;
  bool isShowPanelHelp = false;
  bool isShowPanelPause = false;
  bool isShowPanelTimesUp = false;
  bool isShowPanelLevelCompleate = false;
  bool isStartBonusLevel = false;

 protected:
  // A legacy file's progress reaches the JSON file with the next save.
  void MigrateToJson() override {}
};

}  // namespace lookwell
