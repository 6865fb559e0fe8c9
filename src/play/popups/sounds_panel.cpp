/*
 * Keeps three switches in step with the saved settings. A click flips the value in the save data,
 * writes the save and redraws all three switches from it, so what they show comes from the data
 * alone. Music also starts or stops its player.
 */
#include "play/popups/sounds_panel.h"

#include "data/save/data_controller.h"
#include "data/save/game_save_data.h"
#include "localization/texts.h"
#include "play/popups/sounds_view.h"
#include "ui/audio/audio_fon_controller.h"

namespace lookwell {

void SoundsPanel::InitState() {
  GameSaveData& data = DataController::Data();
  sounds->SetState(data.IsSounds(), Texts::Settings_sounds_on(), Texts::Settings_sounds_off());
  music->SetState(data.IsMusic(), Texts::Settings_music_on(), Texts::Settings_music_off());
  vibro->SetState(data.IsVibro(), Texts::Settings_vibro_on(), Texts::Settings_vibro_off());
}

void SoundsPanel::OnCreate() {
  sounds->Click.Subscribe(*this, [this] {
    DataController::Data().SetIsSounds(!DataController::Data().IsSounds());
    SaveAndShow();
  });
  music->Click.Subscribe(*this, [this] { SwitchMusic(); });
  vibro->Click.Subscribe(*this, [this] {
    DataController::Data().SetIsVibro(!DataController::Data().IsVibro());
    SaveAndShow();
  });
}

void SoundsPanel::SaveAndShow() {
  DataController::SaveData(true);
  InitState();
}

void SoundsPanel::SwitchMusic() {
  // The new state is worked out before the setter runs and kept for the player below: if music was
  // on, isOn is false, which is saved and shown, and then StopMusic is called.
  const bool isOn = !DataController::Data().IsMusic();
  DataController::Data().SetIsMusic(isOn);
  SaveAndShow();
  AudioFonController& player = *AudioFonController::instance();
  isOn ? player.PlayMusic() : player.StopMusic();
}

}  // namespace lookwell
