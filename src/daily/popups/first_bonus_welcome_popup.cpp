/*
 * Shows a greeting whose one button leads to the storage screen; Hide goes through Close, which
 * also clears the flag that asks for the greeting.
 */
#include "daily/popups/first_bonus_welcome_popup.h"

#include "daily/calendar/main_screen.h"
#include "daily/daily_challenge_manager.h"
#include "engine/widgets/push_button.h"

namespace lookwell {

void FirstBonusWelcomePopup::Show() {
  BasePopup::Show();
  Open();
}

void FirstBonusWelcomePopup::Hide() {
  BasePopup::Hide();
  Close();
}

void FirstBonusWelcomePopup::Open() { Object().SetActive(true); }

void FirstBonusWelcomePopup::Close() {
  Object().SetActive(false);
  DailyChallengeManager::Data().SetNeedShowFirstBonusWelcomePopup(false);
}

void FirstBonusWelcomePopup::OnCreate() {
  _buttonContinue->Clicked.Subscribe(*this, [this] { ButtonContinueOnClick(); });
}

// Hides first, so that the flag is already cleared when the subscribers to OpenStorageClicked run.
void FirstBonusWelcomePopup::ButtonContinueOnClick() {
  Hide();
  MainScreen::OpenStorageClicked().Raise();
}

}  // namespace lookwell
