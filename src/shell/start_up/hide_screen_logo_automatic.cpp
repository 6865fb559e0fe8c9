/*
 * Shows the launch cover if its flag in the data controller is still set, and takes it down after
 * a short delay. The flag outlives this component, so a menu opened later in the run starts with
 * the cover hidden and skips the closing steps.
 */
#include "shell/start_up/hide_screen_logo_automatic.h"

#include "analytics/analytics_events.h"
#include "analytics/user_agent/user_agent_service.h"
#include "data/cloud/play_service_manager.h"
#include "data/save/data_controller.h"
#include "foundation/container/project_context.h"
#include "foundation/delay_call.h"
#include "shell/consent/terms_and_gdpr_controller.h"

namespace lookwell {
namespace {

constexpr float kCoverSeconds = 1;

}  // namespace

Handle<HideScreenLogoAutomatic> HideScreenLogoAutomatic::instance() {
  return ProcessState<Handle<HideScreenLogoAutomatic>>();
}

bool HideScreenLogoAutomatic::isActive() const {
  return DataController::Instance()->LaunchScreenIsActive;
}

void HideScreenLogoAutomatic::SetIsActive(bool value) {
  DataController::Instance()->LaunchScreenIsActive = value;
}

void HideScreenLogoAutomatic::DisableLaunchScreen() {
  // Cleared before the event is raised, so listeners that ask isActive() get false.
  SetIsActive(false);
  LoadsScreen->SetActive(false);
  OnHidden.Raise();
  AnalyticsEvents::CustomEventAppMetrica("LaunchScreenDisappear");
}

void HideScreenLogoAutomatic::OnCreate() {
  ProcessState<Handle<HideScreenLogoAutomatic>>() = *this;
  LoadsScreen->SetActive(isActive());
  // The container may hold no such service; the step is then skipped.
  if (auto* userAgent = ProjectContext::GetInstance<UserAgentService>()) {
    userAgent->WriteAdvertisingIdentifier();
  }
  if (isActive()) DelayCall::Run(*this, kCoverSeconds, [this] { CloseLaunch(); });
}

void HideScreenLogoAutomatic::CloseLaunch() {
  PlayServiceManager::FetchSavings();
  // Read after the fetch, so that progress from the cloud counts in deciding who is new.
  const bool isNewPlayer = DataController::Data().LevelNumber() == 1;
  DisableLaunchScreen();
  // Comes after the cover is hidden, so the dialog does not open beneath it.
  if (isNewPlayer) TermsAndGDPRController::Instance()->OpenTermsAndPrivacyDialog();
}

}  // namespace lookwell
