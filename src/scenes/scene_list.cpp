#include "scenes/scene_list.h"

#include "engine/objects/scenes.h"
#include "engine/objects/template.h"
#include "engine/resources.h"
#include "foundation/scene_names.h"
#include "scenes/boot_scene.h"
#include "scenes/common/curtain.h"
#include "scenes/menu/main_scene.h"

namespace lookwell {

void RegisterScenes() {
  Resources::Register(TransitionScreen::kResourceName, Template<TransitionScreen>(BuildCurtain));

  Scenes::Register(SceneNames::kBoot, BuildBootScene);
  Scenes::Register(SceneNames::kMain, BuildMainScene);
}

}  // namespace lookwell
