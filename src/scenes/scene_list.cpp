/*
 * Ties names to builders at startup: shared templates go to Resources and scenes to Scenes. The
 * scene builders are passed as functions, not called, so registering a scene does not build it.
 */
#include "scenes/scene_list.h"

#include "engine/objects/scenes.h"
#include "engine/objects/template.h"
#include "engine/resources.h"
#include "foundation/scene_names.h"
#include "play/popups/error_popup.h"
#include "scenes/bonus/bonus_level_scene.h"
#include "scenes/bonus/zoom_it_scene.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/common/curtain.h"
#include "scenes/common/more_games.h"
#include "scenes/daily/calendar_scene.h"
#include "scenes/daily/day_scene.h"
#include "scenes/level/level_scene.h"
#include "scenes/menu/main_scene.h"
#include "scenes/normal/normal_level_scene.h"

namespace lookwell {

void RegisterScenes() {
  // Registered under the class's own kResourceName, so that registration and lookup can share one
  // constant.
  Resources::Register(TransitionScreen::kResourceName, Template<TransitionScreen>(BuildCurtain));
  Resources::Register(ErrorPopup::kResourceName, Template<ErrorPopup>(BuildErrorPopup));
  RegisterMoreGames();

  // A new scene needs its own line here, with a name from SceneNames and a builder that fills the
  // root object.
  Scenes::Register(SceneNames::kBoot, BuildBootScene);
  Scenes::Register(SceneNames::kMain, BuildMainScene);
  Scenes::Register(SceneNames::kNormalLevel, BuildNormalLevelScene);
  Scenes::Register(SceneNames::kDailyChallenge, BuildCalendarScene);
  Scenes::Register(SceneNames::kDailyLevel, BuildDayScene);
  Scenes::Register(SceneNames::kBonusLevel, BuildBonusLevelScene);
  Scenes::Register(SceneNames::kZoomItLevel, BuildZoomItScene);
}

}  // namespace lookwell
