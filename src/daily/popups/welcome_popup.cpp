#include "daily/popups/welcome_popup.h"

#include "daily/daily_analytics.h"
#include "daily/daily_challenge_manager.h"
#include "engine/objects/game_object.h"
#include "localization/texts.h"

namespace lookwell {

void WelcomePopup::Hide() {
  // The back key hides every popup, also on the storage screen, where no stage must start.
  const bool isUnseen = !IsActive() && DailyChallengeManager::Data().NeedShowWelcomePopup();
  if (!isUnseen) PagedPopup::Hide();
}

void WelcomePopup::Open() {
  PagedPopup::Open();
  DailyAnalytics::CustomEvent("DailyChallenge_Tutorial_Start");
}

void WelcomePopup::Close() {
  if (DailyChallengeManager::Data().NeedShowWelcomePopup()) {
    // It stays until the curtain has covered it.
    DailyChallengeManager::AutoStartCurrentLevel();
  } else {
    Object().SetActive(false);
  }
  DailyChallengeManager::Data().SetNeedShowWelcomePopup(false);
  DailyAnalytics::CustomEvent("DailyChallenge_Tutorial_End");
}

std::string WelcomePopup::LastLabel() const { return Texts::Button_ok(); }

}  // namespace lookwell
