#include "shell/menu/button_play.h"

#include "data/cloud/play_service_manager.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/core/process_state.h"
#include "engine/objects/scenes.h"
#include "engine/widgets/text.h"
#include "foundation/scene_names.h"
#include "localization/localization_settings.h"
#include "localization/texts.h"
#include "platform/backend/backend_suite.h"
#include "platform/platform.h"
#include "shell/consent/terms_and_gdpr_controller.h"
#include "shell/menu/ui_settings_con.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

Handle<ButtonPlay> ButtonPlay::Instance() { return ProcessState<Handle<ButtonPlay>>(); }

void ButtonPlay::LoadScene() {
  PlayServiceManager::FetchSavings();
  AudioController::ButtonClick();
  if (ConfigManager::NormalLevelsCount() < DataController::Data().LevelNumber()) {
    UiSettingsCon::instance()->ShowDialogLastLevel();
    TermsAndGDPRController::CloseAll();
    return;
  }
  DataController::Instance()->GameMode = DataController::GameModeType::Normal;
  Scenes::Load(SceneNames::kNormalLevel);
}

void ButtonPlay::OnCreate() {
  ProcessState<Handle<ButtonPlay>>() = *this;
  Platform::Get<IBackendSuite>().SetCrashKey("Screen", "Main");
  ShowLevel();
}

void ButtonPlay::ShowLevel() {
  textLevelNumber->SetText(Texts::Game_level(DataController::Data().LevelNumber()));
  textLevelNumber->SetFont(Localization::Settings::Fonts().Font());
}

}  // namespace lookwell
