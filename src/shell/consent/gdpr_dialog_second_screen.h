/*
 * Holds the switch's state for a listener to read on Save, with one event for each way out.
 */
#pragma once

#include "shell/consent/base_terms_screen.h"

namespace lookwell {

// The advertising preferences: one switch for personalised ads.
class GDPRDialogSecondScreen : public BaseTermsScreen {
 public:
  void Show() override;
  // Sets the checkmark too, so callers use this rather than write isAllowAds.
  void ChangeSwitcher(bool state);

  bool isAllowAds = true;
  Handle<GameObject> CheckmarkOn;
  Handle<PushButton> switcherBtnOn;
  Handle<PushButton> switcherBtnOff;
  Handle<PushButton> backBtn;
  Handle<PushButton> saveBtn;
  Handle<PushButton> privacyBtn;
  Event<> BackOnClick;
  Event<> SaveOnClick;

 private:
  void SwitcherBtnOnClick();
  void BackBtnOnClick();
  void SaveBtnOnClick();
  static void PrivacyBtnOnClick();
};

}  // namespace lookwell
