/*
 * Shows the terms screen and reports its opening and acceptance to analytics. Opening either page
 * leaves the screen up, and Accept raises an event.
 */
#include "shell/consent/terms_and_privacy_dialog.h"

#include "analytics/analytics_events.h"
#include "shell/links/pages.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

void TermsAndPrivacyDialog::Show() {
  BaseTermsScreen::Show();
  ListenWhileShown(TermsBtn, TermsBtnOnClick);
  ListenWhileShown(PrivacyBtn, PrivacyBtnOnClick);
  ListenWhileShown(AcceptBtn, [this] { AcceptBtnOnClick(); });
  AnalyticsEvents::CustomEventAppMetrica("WelcomeScreenOpen");
}

void TermsAndPrivacyDialog::TermsBtnOnClick() {
  AudioController::ButtonClick();
  Pages::OpenTerms();
}

void TermsAndPrivacyDialog::PrivacyBtnOnClick() {
  AudioController::ButtonClick();
  Pages::OpenPrivacy();
}

void TermsAndPrivacyDialog::AcceptBtnOnClick() {
  AudioController::ButtonClick();
  AnalyticsEvents::CustomEventAppMetrica("WelcomeScreenAccept");
  // The dialog does not hide itself: the listener decides, since it may have to stay until a level
  // opens.
  AcceptClick.Raise();
}

}  // namespace lookwell
