#pragma once

#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

class GDPRDialog;
class GDPRDialogSecondScreen;
class IsoIDFABg;
class TermsAndPrivacyDialog;
class UserAgentService;

// Leads a new player through the terms and, under the GDPR, the choice on personalised ads, and
// then into the first level unless the remote values say to stay in the menu.
class TermsAndGDPRController : public Component {
 public:
  // The menu's; empty in other scenes.
  static Handle<TermsAndGDPRController> Instance();
  // Hides the two screens about ads.
  static void CloseAll();
  // 1 once the flow has been completed on this device.
  static int firstGDPR();
  static void SetFirstGDPR(int value);

  void OpenTermsAndPrivacyDialog();
  void ChangeSwitcherGDPRDialogSecondScreen(bool state);

  Handle<IsoIDFABg> isoIDFABg;
  Handle<GDPRDialog> gDPRDialog;
  Handle<TermsAndPrivacyDialog> termsAndPrivacyDialog;
  Handle<GDPRDialogSecondScreen> gDPRDialogSecondScreen;

 private:
  void OnCreate() override;
  void OnStart() override;
  void TermsAndPrivacyDialog_AcceptClick() { ShowGDPRDialog(); }
  void GDPRDialog_AcceptClick() { ContinueInitAds(); }
  void GDPRDialog_OptionsClick();
  void GDPRDialogSecondScreen_SaveOnClick();
  void GDPRDialogSecondScreen_BackOnClick();
  void ShowGDPRDialog();
  void ContinueInitAds();

  bool isEU = false;
  bool isAllowTargetAds = true;
  // The container keeps it for the whole run.
  UserAgentService* userAgentService = nullptr;
};

}  // namespace lookwell
