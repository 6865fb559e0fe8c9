#pragma once

#include <string>

#include "data/daily/daily_level.h"
#include "data/save/game_save_data.h"
#include "engine/objects/component.h"

namespace lookwell {

// Owns the player's progress, and holds what the parts of the game tell each other about the level
// being played. The first one created lives for the whole run.
class DataController : public Component {
 public:
  enum class GameModeType { Normal = 0, Bonus = 1, Daily = 2, NewZoomItBonus = 3, None = 4 };

  // Empty until the first controller is created.
  static Handle<DataController> Instance();

  // Loaded on first use, with or without a controller.
  static GameSaveData& Data();

  // While storage is full this writes nothing and tells the player; the progress stays in memory.
  // Once the player save is written, so is every other save whose last write failed.
  static void SaveData(bool saveToRemote);
  // Forgets all progress and every preference.
  static void ResetData(bool removeFromRemote);

  // Raised for each save that full storage prevents.
  static Event<>& StorageIsFull();

  // The rate prompt has been shown in this run.
  static bool IsShowRateDialog();
  static void SetIsShowRateDialog(bool value);

  // Clears the panel flags and the star count of the player save.
  void InitializeSettings();

  GameModeType GameMode = GameModeType::Normal;

  DailyLevel LevelData;
  int DailyStageNumber = 0;
  std::string DailyLevelUrl;
  std::string DailyLevelDate;

  bool LaunchScreenIsActive = true;
  // While set, the loading screens do not retry a failed download.
  bool isShowedErrorPopUp = false;
  // While set, no tap counts as a miss.
  bool IsEnabledLoader = false;

 protected:
  void OnCreate() override;
};

}  // namespace lookwell
