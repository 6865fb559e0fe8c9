#include "scenes/scene_list.h"

#include "engine/objects/scenes.h"
#include "engine/objects/template.h"
#include "engine/resources.h"
#include "foundation/scene_names.h"
#include "scenes/boot_scene.h"
#include "scenes/common/curtain.h"
#include "scenes/common/more_games.h"
#include "scenes/menu/main_scene.h"
#include "scenes/normal/normal_level_scene.h"

namespace lookwell {

void RegisterScenes() {
  Resources::Register(TransitionScreen::kResourceName, Template<TransitionScreen>(BuildCurtain));
  RegisterMoreGames();

  Scenes::Register(SceneNames::kBoot, BuildBootScene);
  Scenes::Register(SceneNames::kMain, BuildMainScene);
  Scenes::Register(SceneNames::kNormalLevel, BuildNormalLevelScene);
}

}  // namespace lookwell
