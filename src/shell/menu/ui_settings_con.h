#pragma once

#include <filesystem>

#include "engine/core/handle.h"
#include "engine/objects/component.h"
#include "play/cross_promo/cross_promo_instance_manager.h"

namespace lookwell {

class LastLevelPopup;
class PopupManager;
class PushButton;
class Text;

// Runs the menu: its popups, the back key, the more-games page, the way to the daily challenge and
// a new player's free hints.
class UiSettingsCon : public Component {
 public:
  // The menu's; empty in other scenes.
  static Handle<UiSettingsCon> instance();
  // Empties the folder: everything in it goes, links as links, never followed. A folder that is
  // itself a link is left alone, and so is anything that cannot be read or deleted, with a warning.
  static void RemoveAssetsFromStorage(const std::filesystem::path& path);

  void ShowPanel();
  void ShowDialogLastLevel();
  void ShowMoreGames();
  void OpenDailyChallenge();
  // The settings popup opens these pages itself.
  void OpenTerms() {}
  void OpenPrivacy() {}
  void OpenRate() {}

  Handle<PopupManager> popupManager;
  CrossPromoInstanceManager crossPromoManager;
  Handle<GameObject> ParentCanvas;
  Handle<PushButton> buttonMoreGames;
  Handle<Text> VesionNumberLaunchScreen;
  Handle<GameObject> DailyLevelBtn;
  Handle<GameObject> CurrentDailyIndicator;
  Handle<LastLevelPopup> DialogLastLevel;

 private:
  static bool isActiveDailyBtn();
  static void FirebaseConfig_Loaded(bool obj);

  void OnCreate() override;
  void OnStart() override;
  void PopupManager_OnBackClick();

  std::filesystem::path dailyBundleFolder;
};

}  // namespace lookwell
