#pragma once

#include "shell/consent/base_terms_screen.h"

namespace lookwell {

// Welcomes a new player, who accepts the terms of use and the privacy policy here.
class TermsAndPrivacyDialog : public BaseTermsScreen {
 public:
  void Show() override;

  Handle<PushButton> TermsBtn;
  Handle<PushButton> PrivacyBtn;
  Handle<PushButton> AcceptBtn;
  Event<> AcceptClick;

 private:
  static void TermsBtnOnClick();
  static void PrivacyBtnOnClick();
  void AcceptBtnOnClick();
};

}  // namespace lookwell
