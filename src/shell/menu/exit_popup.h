#pragma once

#include "ui/popups/base_popup.h"

namespace lookwell {

class PushButton;

// Asks whether to quit, after the back key on the bare menu.
class ExitPopup : public BasePopup {
 public:
  Handle<PushButton> buttonYes;
  Handle<PushButton> buttonNo;

 private:
  static void CloseGame();

  void OnCreate() override;
  void YesBtnClick() { CloseGame(); }
  void NoBtnClick() { Hide(); }
};

}  // namespace lookwell
