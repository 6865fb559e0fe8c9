/*
 * Links the two buttons at the popup's creation: No only hides it, while Yes plays the click sound
 * and quits.
 */
#include "shell/menu/exit_popup.h"

#include "engine/application.h"
#include "engine/widgets/push_button.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

void ExitPopup::CloseGame() {
  AudioController::ButtonClick();
  Application::Quit();
}

void ExitPopup::OnCreate() {
  buttonNo->Clicked.Subscribe(*this, [this] { NoBtnClick(); });
  buttonYes->Clicked.Subscribe(*this, [this] { YesBtnClick(); });
}

}  // namespace lookwell
