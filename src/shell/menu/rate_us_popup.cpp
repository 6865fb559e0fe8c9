/*
 * Moves the player through two questions, each in its own container, with one container active at
 * a time. A yes to the first swaps the containers, a no to either destroys the object, and a yes
 * to the second opens the store page and then destroys it too.
 */
#include "shell/menu/rate_us_popup.h"

#include "engine/objects/game_object.h"
#include "engine/widgets/push_button.h"
#include "shell/links/pages.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

void RateUsPopup::OnCreate() {
  buttonEnjoy->Clicked.Subscribe(*this, [this] { ButtonEnjoyOnClick(); });
  buttonNotEnjoy->Clicked.Subscribe(*this, [this] { ButtonNotEnjoyOnClick(); });
  buttonRate->Clicked.Subscribe(*this, [this] { ButtonRateOnClick(); });
  buttonNotRate->Clicked.Subscribe(*this, [this] { ButtonNotRateOnClick(); });
}

void RateUsPopup::ButtonEnjoyOnClick() {
  AudioController::ButtonClick();
  ShowQuestion(false);
}

void RateUsPopup::ButtonRateOnClick() {
  Pages::OpenStore();
  Object().Destroy();
}

void RateUsPopup::ShowQuestion(bool isFirst) {
  goContainer1->SetActive(isFirst);
  goContainer2->SetActive(!isFirst);
}

void RateUsPopup::Decline() {
  AudioController::ButtonClick();
  Object().Destroy();
}

}  // namespace lookwell
