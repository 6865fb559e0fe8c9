#pragma once

#include "ui/popups/base_popup.h"

namespace lookwell {

class PushButton;

// Greets the first finished month, and leads to the storage screen.
class FirstBonusWelcomePopup : public BasePopup {
 public:
  void Show() override;
  void Hide() override;
  void Open();
  void Close();

  Handle<PushButton> _buttonContinue;

 private:
  void OnCreate() override;
  void ButtonContinueOnClick();
};

}  // namespace lookwell
