#include "data/save/data_controller.h"

#include "data/cloud/play_service_manager.h"
#include "data/daily/daily_challenge_data.h"
#include "data/save/storage_utils.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/objects/game_object.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

struct DataControllerState {
  Handle<DataController> instance;
  std::unique_ptr<GameSaveData> gameData;
  Event<> storageIsFull;
  bool isShowRateDialog = false;
};

constexpr const char* kNotSaved = "[Storage] The progress is not saved";

DataControllerState& State() { return ProcessState<DataControllerState>(); }

}  // namespace

Handle<DataController> DataController::Instance() { return State().instance; }

GameSaveData& DataController::Data() {
  auto& gameData = State().gameData;
  if (!gameData) gameData = std::make_unique<GameSaveData>();
  return *gameData;
}

void DataController::SaveData(bool saveToRemote) {
  if (StorageUtils::IsStorageFull()) {
    Log::Warning("{}: {} MB are free, and saving keeps {} MB free", kNotSaved,
                 StorageUtils::FreeMegabytes().value_or(0), StorageUtils::kLeastFreeMegabytes);
    StorageIsFull().Raise();
    StorageUtils::ShowStorageFullPopup();
    return;
  }
  // Once a merged level is on disk that cloud copy is never merged again, so the daily progress
  // that came with it has to get there first.
  DailyChallengeData::SaveUpdatedModel();
  const bool saved = Data().Save();
  // Once the disk takes this save again, it takes the others that failed.
  if (saved) Storage::WriteUnwritten();
  if (saveToRemote) PlayServiceManager::Save();
  if (saved) {
    Log::Info("Данные сохранены.");
    // So that the terminal says it again should the storage fill up again.
    Log::WentWell(kNotSaved);
  }
}

void DataController::ResetData(bool removeFromRemote) {
  Preferences::DeleteAll();
  DailyChallengeData::Current().ResetData();
  Data().ResetData();
  SaveData(removeFromRemote);
}

Event<>& DataController::StorageIsFull() { return State().storageIsFull; }

bool DataController::IsShowRateDialog() { return State().isShowRateDialog; }

void DataController::SetIsShowRateDialog(bool value) { State().isShowRateDialog = value; }

void DataController::InitializeSettings() {
  GameSaveData& data = Data();
  data.isShowPanelHelp = false;
  data.isShowPanelPause = false;
  data.isShowPanelTimesUp = false;
  data.isShowPanelLevelCompleate = false;
  data.countStar = 0;
}

void DataController::OnCreate() {
  if (Instance()) return Object().Destroy();
  State().instance = this;
  Object().KeepAcrossScenes();
  InitializeSettings();
}

}  // namespace lookwell
