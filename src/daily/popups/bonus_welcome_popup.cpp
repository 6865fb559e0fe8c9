/*
 * Closes the bonus introduction and clears the flag that asks for it, and lets a first page's own
 * button do the work of the shared Continue button after bringing that one into view.
 */
#include "daily/popups/bonus_welcome_popup.h"

#include "daily/daily_challenge_manager.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/push_button.h"
#include "localization/texts.h"

namespace lookwell {

void BonusWelcomePopup::Close() {
  Object().SetActive(false);
  DailyChallengeManager::Data().SetNeedShowBonusWelcomePopup(false);
}

void BonusWelcomePopup::FirstButtonContinueOnClick() {
  _buttonContinue->Object().SetActive(true);
  ButtonContinueOnClick();
}

std::string BonusWelcomePopup::LastLabel() const { return Texts::Button_get(); }

}  // namespace lookwell
