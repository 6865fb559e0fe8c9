/*
 * Connects the menu's buttons, popups and back key, and reacts when the configuration has loaded.
 * Creation publishes the instance and makes the subscriptions; the start that follows empties the
 * daily bundle folder and sets the labels and daily markers from the saved data. A loaded
 * configuration, remote or default, is reported and may then grant a new player free hints,
 * guarded by a flag for this run and a stored preference for later ones.
 */
#include "shell/menu/ui_settings_con.h"

#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "daily/daily_challenge_manager.h"
#include "data/config/config_manager.h"
#include "data/daily/daily_challenge_data.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/saturating.h"
#include "engine/objects/game_object.h"
#include "engine/time/clock.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "play/cross_promo/cross_promo_page.h"
#include "play/hints/hint_bonus_controller.h"
#include "play/popups/last_level_popup.h"
#include "shell/menu/settings_popup.h"
#include "shell/version.h"
#include "ui/audio/audio_controller.h"
#include "ui/red_dots/red_dot_notification_manager.h"

namespace lookwell {
namespace {

using ActualPopup = PopupManager::ActualPopup;

constexpr char kFreeHintsKey[] = "Local_Premium_Hint_Free_On_Start_";

// Shared by the whole process, so the hint flag survives when the menu is left and created again.
struct MenuState {
  Handle<UiSettingsCon> instance;
  bool isGetFreeHints = false;
};

void GrantFreeHintsOnce() {
  bool& isGetFreeHints = ProcessState<MenuState>().isGetFreeHints;
  // Nothing is recorded when either check turns the grant down. If premium hints are off now, a
  // later load that finds them on can still grant them, as long as the player is on level 1.
  if (DataController::Data().LevelNumber() != 1 || isGetFreeHints) return;
  if (!ConfigManager::PremiumHintEnabled() || Preferences::GetInt(kFreeHintsKey) != 0) return;
  // Adds to what the player already has: 2 hints and a configured 3 make 5. The saturating sum
  // stays at the limit of its type instead of wrapping round.
  HintBonusController::SetHintAmount(
      SaturatingAdd(HintBonusController::HintAmount(), ConfigManager::PremiumHintFreeOnStart()));
  isGetFreeHints = true;
  Preferences::SetInt(kFreeHintsKey, 1);
}

}  // namespace

Handle<UiSettingsCon> UiSettingsCon::instance() { return ProcessState<MenuState>().instance; }

void UiSettingsCon::RemoveAssetsFromStorage(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  // Used for the link test and then for the walk. Opening the folder sets it anew, and a failed
  // open or step turns the iterator into the end, so the loop stops and the check after it sees
  // the reason.
  std::error_code error;
  // What a link leads to is the player's, not ours to empty.
  if (fs::is_symlink(path, error)) {
    Log::Warning("{} is a link, so nothing in it is deleted", path.string());
    return;
  }
  // Each day's bundles lie in their keys' sub-folders. A link among them goes as a link, and a
  // folder goes with all it holds, without following any link inside it.
  for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
    // Kept apart from the walk's own error, so that one entry that cannot be deleted is logged and
    // the loop still goes on to the next.
    std::error_code removal;
    fs::remove_all(entry->path(), removal);
    if (removal) Log::Warning("Cannot delete {}: {}", entry->path().string(), removal.message());
  }
  // A missing folder holds nothing; anything else in its place, such as a file, is left as it is.
  if (error && error != std::errc::no_such_file_or_directory) {
    Log::Warning("Cannot empty {}: {}", path.string(), error.message());
  }
}

void UiSettingsCon::ShowPanel() { popupManager->ShowById(ActualPopup::SettingsPopup); }

void UiSettingsCon::ShowDialogLastLevel() { popupManager->ShowById(ActualPopup::LastLevelPopup); }

void UiSettingsCon::ShowMoreGames() {
  AudioController::ButtonClick();
  RedDotNotificationManager& dots = *RedDotNotificationManager::Instance();
  dots.ClickDot(DotsID::Id::CrossPromo);
  AnalyticsEvents::CustomEventAppMetrica(
      dots.GetDotState(DotsID::Id::CrossPromo) ? "cross_promo_pressed_red" : "cross_promo_pressed");
  crossPromoManager.Show(*ParentCanvas);
}

void UiSettingsCon::OpenDailyChallenge() {
  UMAdsController::instance()->HideBanner();
  DailyChallengeManager::TryOpenDailyScene();
}

// False on level 1 and true from level 2 on, so the daily button appears once the first level is
// passed.
bool UiSettingsCon::isActiveDailyBtn() { return DataController::Data().LevelNumber() > 1; }

void UiSettingsCon::FirebaseConfig_Loaded(bool obj) {
  AnalyticsEvents::EventFetchRemoteConfig(obj ? "Firebase_RemoteConfig_Loaded_OnStart"
                                              : "Default_Config_Loaded_OnStart");
  // Comes last because the grant reads its switch and its amount from the configuration.
  GrantFreeHintsOnce();
}

void UiSettingsCon::OnCreate() {
  ProcessState<MenuState>().instance = *this;
  // Must be set here, as OnStart empties this folder.
  dailyBundleFolder = Device::Current().dataFolder / "DailyBundles";
  FirebaseConfig::Loaded().Subscribe(*this, FirebaseConfig_Loaded);
  // A quick server answers while the boot scene is still up.
  if (FirebaseConfig::isLoaded() && DataController::Instance()->LaunchScreenIsActive) {
    // The event has already been raised by then, so the handler is called by hand. Once the launch
    // cover has gone its flag is false, which keeps later menus of the same run from reporting the
    // load again.
    FirebaseConfig_Loaded(FirebaseConfig::HasRemoteValues());
  }
  // One action serves the settings popup, the last-level popup and the menu's own button.
  const Action showMoreGames = [this] { ShowMoreGames(); };
  SettingsPopup::MoreGamesOnClick().Subscribe(*this, showMoreGames);
  LastLevelPopup::ClickMoreGames().Subscribe(*this, showMoreGames);
  buttonMoreGames->Clicked.Subscribe(*this, showMoreGames);
  popupManager->OnBackClick.Subscribe(*this, [this] { PopupManager_OnBackClick(); });
}

void UiSettingsCon::OnStart() {
  RemoveAssetsFromStorage(dailyBundleFolder);
  DataController::Instance()->GameMode = DataController::GameModeType::None;
  VesionNumberLaunchScreen->SetText(Version::Label());
  DailyLevelBtn->SetActive(isActiveDailyBtn());
  // Lit while today's level is still to be completed. It is worked out only here, when the menu
  // starts.
  CurrentDailyIndicator->SetActive(
      !DailyChallengeData::Current().GetDailyLevel(Clock::Today()).Completed());
}

// Handles one layer for each press, the more-games page first. If that page and a popup are both
// open, the press hides the page and leaves the popup; the exit popup is shown only when neither
// is open.
void UiSettingsCon::PopupManager_OnBackClick() {
  if (CrossPromoPage::enable()) {
    crossPromoManager.Hide();
  } else if (popupManager->actualPopup != ActualPopup::None) {
    popupManager->CloseAll();
  } else {
    popupManager->ShowById(ActualPopup::ExitPopup);
  }
}

}  // namespace lookwell
