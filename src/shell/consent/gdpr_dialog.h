#pragma once

#include "shell/consent/base_terms_screen.h"

namespace lookwell {

// Asks a player under the GDPR to accept personalised ads, or to look at the options.
class GDPRDialog : public BaseTermsScreen {
 public:
  void Show() override;

  Handle<PushButton> optionBtn;
  Handle<PushButton> AcceptBtn;
  Event<> OptionsClick;
  Event<> AcceptClick;

 private:
  void OptionsBtnOnClick();
  void AcceptBtnOnClick();
};

}  // namespace lookwell
