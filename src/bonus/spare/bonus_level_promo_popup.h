/*
 * Offers two buttons that play the click sound: one enters the daily challenge, the other just
 * closes the popup.
 */
#pragma once

#include "daily/screen_manager.h"
#include "engine/widgets/push_button.h"
#include "play/flow/daily_challenge_entry.h"
#include "ui/audio/on_click.h"

namespace lookwell {

// Invites the player from a level's result to the daily challenge.
class BonusLevelPromoPopup : public ScreenViewView<> {
 public:
  Handle<PushButton> buttonTryNow;
  Handle<PushButton> buttonTryLater;

 private:
  void OnCreate() override {
    ScreenView::OnCreate();
    OnClickWithSound(*buttonTryNow, *this, ButtontryNowOnClick);
    // Closing needs this popup, hence the lambda; the other handler is static and touches no
    // member.
    OnClickWithSound(*buttonTryLater, *this, [this] { ButtontryLaterOnClick(); });
  }
  static void ButtontryNowOnClick() { DailyChallengeEntry::Open(); }
  void ButtontryLaterOnClick() { Close(); }
};

}  // namespace lookwell
