#pragma once

#include "ui/popups/popup_manager.h"

namespace lookwell {

// A popup that its scene's PopupManager shows and hides. Both play the click sound, and switch the
// popup's object on or off.
class BasePopup : public Component {
 public:
  // Raised by every popup's Hide.
  static Event<>& OnHide();

  virtual void Show();
  virtual void Hide();
  // Takes a shown popup off the screen for a while without closing it, and brings it back unless it
  // was shown or hidden meanwhile.
  void StepAside();
  void StepBack();

  PopupManager::ActualPopup popupId = PopupManager::ActualPopup::None;

 private:
  bool isAside = false;
};

}  // namespace lookwell
