/*
 * Wires the settings buttons to their actions once, on creation, and refreshes the cloud, sound
 * and version parts on every show. The legal and support buttons act directly, while a click on
 * more games is only raised as an event for the menu to answer. That event lives in process state,
 * not in the popup, so a listener can subscribe without having a popup at hand.
 */
#include "shell/menu/settings_popup.h"

#include "data/cloud/save_progress.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "platform/attribution/device_identity.h"
#include "platform/cloud/cloud_games.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings/app_settings.h"
#include "play/popups/sounds_panel.h"
#include "shell/links/mail.h"
#include "shell/links/pages.h"
#include "shell/version.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

constexpr char kProductName[] = "Lookwell";

struct SettingsEvents {
  Event<> moreGamesOnClick;
};

// The editor case leaves the switch for the shared return, so a kind outside the three cases is
// also named "Editor".
const char* PlatformName() {
  switch (Device::Current().kind) {
    case DeviceKind::Android: return "Android";
    case DeviceKind::Ios: return "iOS";
    case DeviceKind::Editor: break;
  }
  return "Editor";
}

// The empty lines are where the player writes.
std::string SupportMailBody() {
  const DeviceIdentity& device = Platform::Get<DeviceIdentity>();
  // Having a saved-games object is the test for being signed in; null is written into the mail as
  // "False".
  const bool isSignedIn = Platform::Get<CloudGames>().SavedGames() != nullptr;
  return fmt::format(
      "\n\n\n\n\n\nPlease do not delete this text. \nApp: {} \nApp version: {} ({}) \n"
      "Platform: {} \nDevice: {} \nVersion: {} \nLevel passed: {}\nGame center: {}",
      kProductName, Platform::Get<AppSettings>().app.version, Version::BuildNumber, PlatformName(),
      device.Model(), device.OperatingSystem(), DataController::Data().LevelNumber(),
      isSignedIn ? "True" : "False");
}

}  // namespace

Event<>& SettingsPopup::MoreGamesOnClick() {
  return ProcessState<SettingsEvents>().moreGamesOnClick;
}

void SettingsPopup::Show() {
  BasePopup::Show();
  saveProgress->Init();
  sounds->InitState();
  labelVersion->SetText(Version::Label());
}

void SettingsPopup::ButtonTermsOnClick() {
  AudioController::ButtonClick();
  Pages::OpenTerms();
}

void SettingsPopup::ButtonPrivacyOnClick() {
  AudioController::ButtonClick();
  Pages::OpenPrivacy();
}

void SettingsPopup::ButtonMoreGamesOnClick() {
  AudioController::ButtonClick();
  MoreGamesOnClick().Raise();
}

void SettingsPopup::ButtonContactUs() {
  AudioController::ButtonClick();
  // Built once, so that the log and the mail carry the same text.
  const std::string body = SupportMailBody();
  Log::Write(LogLevel::Error, body);
  Mail::SendMail(Platform::Get<AppSettings>().links.supportMail, "", body);
}

void SettingsPopup::OnCreate() {
  // The first four handlers are static and can be passed as they are. Hiding and saving need this
  // popup, so they go through lambdas that capture it.
  buttonTerms->Clicked.Subscribe(*this, ButtonTermsOnClick);
  buttonPrivacy->Clicked.Subscribe(*this, ButtonPrivacyOnClick);
  buttonMoreGames->Clicked.Subscribe(*this, ButtonMoreGamesOnClick);
  contactUs->Clicked.Subscribe(*this, ButtonContactUs);
  buttonClose->Clicked.Subscribe(*this, [this] { Hide(); });
  // The button is looked up on the object of saveProgress, which must therefore hold one by the
  // time this popup is created.
  saveProgress->Object().Get<PushButton>()->Clicked.Subscribe(*this, [this] { SaveProgress(); });
}

void SettingsPopup::SaveProgress() {
  AudioController::ButtonClick();
  saveProgress->Save();
}

}  // namespace lookwell
