#pragma once

#include <vector>

#include "engine/objects/game_object.h"

namespace lookwell {

class BasePopup;

// A scene's popups by id, and the scene's ear for the back key.
class PopupManager : public Component {
 public:
  enum class ActualPopup {
    None,
    ExitPopup,
    SettingsPopup,
    ShopPopup,
    LastLevelPopup,
    PausePopup,
    WelcomePopup,
    BonusLevelPromoPopup,
    FirstBonusWelcomePopup,
    BonusWelcomePopup,
    MissClickPopup,
  };

  // The one created last.
  static Handle<PopupManager> instance();
  static void SetActualPopUpNone();

  // Popups that are already shown stay.
  void ShowById(ActualPopup id);
  void HideById(ActualPopup id);
  // Hides every popup, shown or not.
  void CloseAll();
  void ShowExitGamePopup() { SetShown(ActualPopup::ExitPopup, true); }
  void SetActualPopupNone() { actualPopup = ActualPopup::None; }
  // The back key of this frame found a popup current. It stays true after the popup has closed,
  // for those who hear the key later in the frame.
  bool BackKeyFoundPopup() const { return backKeyFoundPopup; }

  // The popup last shown by id, until any popup is hidden.
  ActualPopup actualPopup = ActualPopup::None;
  std::vector<Handle<BasePopup>> basePopups;
  Event<> OnBackClick;

 private:
  void OnCreate() override;
  void OnStep() override;
  void SetShown(ActualPopup id, bool shown);

  bool backKeyFoundPopup = false;
};

}  // namespace lookwell
