/*
 * Lets the player flip one switch and leave by Back or Save. The screen only keeps the switch's
 * state and raises an event; the listener applies or drops the choice.
 */
#include "shell/consent/gdpr_dialog_second_screen.h"

#include "analytics/analytics_events.h"
#include "engine/objects/game_object.h"
#include "shell/links/pages.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

void GDPRDialogSecondScreen::Show() {
  BaseTermsScreen::Show();
  // These subscriptions end with Hide, so each Show makes them again.
  ListenWhileShown(switcherBtnOn, [this] { SwitcherBtnOnClick(); });
  ListenWhileShown(switcherBtnOff, [this] { SwitcherBtnOnClick(); });
  ListenWhileShown(backBtn, [this] { BackBtnOnClick(); });
  ListenWhileShown(saveBtn, [this] { SaveBtnOnClick(); });
  ListenWhileShown(privacyBtn, PrivacyBtnOnClick);
}

// Writes the checkmark and the flag together, which keeps them in step.
void GDPRDialogSecondScreen::ChangeSwitcher(bool state) {
  CheckmarkOn->SetActive(state);
  isAllowAds = state;
}

void GDPRDialogSecondScreen::SwitcherBtnOnClick() {
  AudioController::ButtonClick();
  ChangeSwitcher(!isAllowAds);
}

void GDPRDialogSecondScreen::BackBtnOnClick() {
  AudioController::ButtonClick();
  // Hidden first, so that the listener can show the next screen in its place.
  Hide();
  AnalyticsEvents::CustomEvent("AdvertisingPreferencesBack");
  BackOnClick.Raise();
}

void GDPRDialogSecondScreen::SaveBtnOnClick() {
  AudioController::ButtonClick();
  AnalyticsEvents::CustomEvent("AdvertisingPreferencesSaveAndExit");
  Hide();
  SaveOnClick.Raise();
}

void GDPRDialogSecondScreen::PrivacyBtnOnClick() {
  AudioController::ButtonClick();
  Pages::OpenPrivacy();
}

}  // namespace lookwell
