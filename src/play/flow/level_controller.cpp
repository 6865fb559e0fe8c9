/*
 * Loads the scene that belongs to the current game mode, and tells whether the normal levels are
 * used up and whether the screen is tablet-sized. Before loading, ShowNextLevel clears the panel
 * flags and the star count in the save data.
 */
#include "play/flow/level_controller.h"

#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "data/save/game_save_data.h"
#include "engine/graphics/screen.h"
#include "engine/objects/scenes.h"
#include "foundation/scene_names.h"
#include "platform/device.h"

namespace lookwell {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

}  // namespace

void LevelController::ShowNextLevel() {
  GameSaveData& data = DataController::Data();
  data.isShowPanelPause = data.isShowPanelLevelCompleate = data.isShowPanelHelp = false;
  data.countStar = 0;

  using enum DataController::GameModeType;
  switch (DataController::Instance()->GameMode) {
    case Normal: return Scenes::Load(SceneNames::kNormalLevel);
    case Bonus: return Scenes::Load(SceneNames::kBonusLevel);
    case Daily: return Scenes::Load(SceneNames::kDailyLevel);
    case NewZoomItBonus: return Scenes::Load(SceneNames::kZoomItLevel);
    case None: return Log::Error("No type to load game");
  }
}

bool LevelController::isLastLevel() const {
  // Without the catalogue the game knows only its built-in levels, which a player brought from
  // another device may long have left behind.
  using State = BaseConfig::ConfigState;
  // With 100 levels in the catalogue, a saved level of 100 is still to be played; 101 is the first
  // past the end.
  return ConfigManager::LevelOrderConfig().State != State::Default &&
         ConfigManager::NormalLevelsCount() < DataController::Data().LevelNumber();
}

bool LevelController::isTablet() const {
  // The diagonal in pixels over the dots per inch: 1536 by 2048 at 264 gives 2560 / 264, about 9.7
  // inches, so a tablet.
  return Length(Screen::Size()) / Device::Current().dotsPerInch > kLargestPhoneInches;
}

}  // namespace lookwell
