/*
 * Reports the popup's showing and both answers to analytics. Continuing raises an event kept in
 * process state, so its subscribers decide what opens next; putting it off just hides the popup.
 */
#include "play/popups/cross_daily_promo_popup.h"

#include "analytics/analytics_events.h"
#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

struct PromoEvents {
  Event<> clickContinue;
};

}  // namespace

Event<>& CrossDailyPromoPopup::ClickContinue() { return ProcessState<PromoEvents>().clickContinue; }

void CrossDailyPromoPopup::Show() {
  BasePopup::Show();
  AnalyticsEvents::CustomEvent("DailyChallengePopUp_shown");
}

void CrossDailyPromoPopup::OnCreate() {
  continueBtn->Clicked.Subscribe(*this, [this] { ContinueBtnOnClick(); });
  tryLaterBtn->Clicked.Subscribe(*this, [this] { TryLaterBtnOnClick(); });
}

void CrossDailyPromoPopup::ContinueBtnOnClick() {
  AudioController::ButtonClick();
  // Unlike the other button, this one does not hide the popup; that is left to the subscribers.
  ClickContinue().Raise();
  AnalyticsEvents::CustomEvent("DailyChallenege_TryNow");
}

void CrossDailyPromoPopup::TryLaterBtnOnClick() {
  Hide();
  AnalyticsEvents::CustomEvent("DailyChallenge_TryLater");
}

}  // namespace lookwell
