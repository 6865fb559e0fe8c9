/*
 * Runs the first-run consent flow by listening to three dialogs and choosing what shows next.
 * Accepting the terms leads to the ads dialog if isEU is set, and otherwise straight to the end.
 * The ads dialog ends the flow on Accept or gives way to the preferences, where Save ends it and
 * Back returns. isAllowTargetAds carries the choice until ContinueInitAds passes it on. The end
 * stores 1 in the preferences, so the next start skips the dialogs.
 */
#include "shell/consent/terms_and_gdpr_controller.h"

#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "analytics/user_agent/user_agent_service.h"
#include "data/config/config_manager.h"
#include "engine/core/log.h"
#include "foundation/container/project_context.h"
#include "platform/consent_service.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "shell/consent/gdpr_dialog.h"
#include "shell/consent/gdpr_dialog_second_screen.h"
#include "shell/consent/terms_and_privacy_dialog.h"
#include "shell/menu/button_play.h"
#include "shell/start_up/hide_screen_logo_automatic.h"

namespace lookwell {
namespace {

constexpr char kCompletedKey[] = "GDPR_first";

}  // namespace

Handle<TermsAndGDPRController> TermsAndGDPRController::Instance() {
  return ProcessState<Handle<TermsAndGDPRController>>();
}

void TermsAndGDPRController::CloseAll() {
  if (!Instance()) return;
  Instance()->gDPRDialog->Hide();
  Instance()->gDPRDialogSecondScreen->Hide();
}

int TermsAndGDPRController::firstGDPR() { return Preferences::GetInt(kCompletedKey); }

void TermsAndGDPRController::SetFirstGDPR(int value) { Preferences::SetInt(kCompletedKey, value); }

void TermsAndGDPRController::OpenTermsAndPrivacyDialog() {
  if (firstGDPR() != 0) {
    isoIDFABg->Hide();
    HideScreenLogoAutomatic::instance()->DisableLaunchScreen();
    return;
  }
  termsAndPrivacyDialog->Show();
  // Kept for ShowGDPRDialog, which reads it when the player accepts the terms.
  isEU = Platform::Get<ConsentService>().IsUnderGdpr();
}

void TermsAndGDPRController::ChangeSwitcherGDPRDialogSecondScreen(bool state) {
  gDPRDialogSecondScreen->ChangeSwitcher(state);
  isAllowTargetAds = state;
}

void TermsAndGDPRController::OnCreate() {
  // Set at creation, so that the static CloseAll can reach the dialogs.
  ProcessState<Handle<TermsAndGDPRController>>() = *this;
  gDPRDialog->OptionsClick.Subscribe(*this, [this] { GDPRDialog_OptionsClick(); });
  gDPRDialog->AcceptClick.Subscribe(*this, [this] { GDPRDialog_AcceptClick(); });
  GDPRDialogSecondScreen& preferences = *gDPRDialogSecondScreen;
  preferences.BackOnClick.Subscribe(*this, [this] { GDPRDialogSecondScreen_BackOnClick(); });
  preferences.SaveOnClick.Subscribe(*this, [this] { GDPRDialogSecondScreen_SaveOnClick(); });
  TermsAndPrivacyDialog& welcome = *termsAndPrivacyDialog;
  welcome.AcceptClick.Subscribe(*this, [this] { TermsAndPrivacyDialog_AcceptClick(); });
}

void TermsAndGDPRController::OnStart() {
  userAgentService = ProjectContext::GetInstance<UserAgentService>();
}

void TermsAndGDPRController::GDPRDialog_OptionsClick() {
  gDPRDialogSecondScreen->Show();
  // Sets the switch anew at each opening, so a change that the player left with Back does not
  // show.
  ChangeSwitcherGDPRDialogSecondScreen(isAllowTargetAds);
}

void TermsAndGDPRController::GDPRDialogSecondScreen_SaveOnClick() {
  // A click on the switch changes only the screen's own field; the choice counts from here.
  isAllowTargetAds = gDPRDialogSecondScreen->isAllowAds;
  gDPRDialog->Hide();
  ContinueInitAds();
}

void TermsAndGDPRController::GDPRDialogSecondScreen_BackOnClick() {
  gDPRDialog->Show();
  // Back drops the choice: after Options, switch off and Back, Accept still passes true as
  // consent.
  isAllowTargetAds = true;
}

void TermsAndGDPRController::ShowGDPRDialog() {
  if (isEU) {
    Log::Info("Eu");
    termsAndPrivacyDialog->Hide();
    gDPRDialog->Show();
    return;
  }
  Log::Info("Not eu");
  // The terms dialog stays up when a level follows, as hiding it would uncover the menu.
  if (ConfigManager::SkipMainScreenOnStart()) {
    ButtonPlay::Instance()->LoadScene();
  } else {
    termsAndPrivacyDialog->Hide();
  }
  SetFirstGDPR(1);
}

void TermsAndGDPRController::ContinueInitAds() {
  SetFirstGDPR(1);
  UMAdsController::SetConsent(isAllowTargetAds);
  // The identifier is written only with consent, and an absent service skips just this step.
  if (isAllowTargetAds && userAgentService) userAgentService->WriteAdvertisingIdentifier();
  AnalyticsEvents::CustomEventAppMetrica(isAllowTargetAds ? "PersonalizedAdsON"
                                                          : "PersonalizedAdsOff");
  if (ConfigManager::SkipMainScreenOnStart()) ButtonPlay::Instance()->LoadScene();
}

}  // namespace lookwell
