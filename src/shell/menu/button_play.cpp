/*
 * Shows the saved level on the menu's button and starts play, for a click or for the consent flow,
 * which comes through Instance(). With levels left, LoadScene sets the normal mode and then opens
 * the level; otherwise it shows a dialog and stays in the menu.
 */
#include "shell/menu/button_play.h"

#include "data/cloud/play_service_manager.h"
#include "data/save/data_controller.h"
#include "engine/core/process_state.h"
#include "engine/widgets/text.h"
#include "localization/localization_settings.h"
#include "localization/texts.h"
#include "platform/backend/backend_suite.h"
#include "platform/platform.h"
#include "play/flow/level_controller.h"
#include "play/flow/transition_manager.h"
#include "shell/consent/terms_and_gdpr_controller.h"
#include "shell/menu/ui_settings_con.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

Handle<ButtonPlay> ButtonPlay::Instance() { return ProcessState<Handle<ButtonPlay>>(); }

void ButtonPlay::LoadScene() {
  PlayServiceManager::FetchSavings();
  AudioController::ButtonClick();
  if (LevelController::Instance().isLastLevel()) {
    UiSettingsCon::instance()->ShowDialogLastLevel();
    // The consent flow may have left its dialog up for a level that now does not open.
    TermsAndGDPRController::CloseAll();
    return;
  }
  DataController::Instance()->GameMode = DataController::GameModeType::Normal;
  TransitionManager::OpenLevelFromMain();
}

void ButtonPlay::OnCreate() {
  ProcessState<Handle<ButtonPlay>>() = *this;
  Platform::Get<BackendSuite>().SetCrashKey("Screen", "Main");
  ShowLevel();
}

void ButtonPlay::ShowLevel() {
  textLevelNumber->SetText(Texts::Game_level(DataController::Data().LevelNumber()));
  textLevelNumber->SetFont(Localization::Settings::Fonts().Font());
}

}  // namespace lookwell
