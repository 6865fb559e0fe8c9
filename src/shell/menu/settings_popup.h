#pragma once

#include "ui/popups/base_popup.h"

namespace lookwell {

class PushButton;
class SaveProgress;
class SoundsPanel;
class Text;

// The menu's settings: the three switches, the legal pages, more games, the support mail and, on an
// iPhone, the cloud sign-in.
class SettingsPopup : public BasePopup {
 public:
  static Event<>& MoreGamesOnClick();

  void Show() override;

  Handle<SoundsPanel> sounds;
  Handle<PushButton> buttonTerms;
  Handle<PushButton> buttonPrivacy;
  Handle<PushButton> buttonMoreGames;
  Handle<PushButton> buttonClose;
  Handle<PushButton> contactUs;
  Handle<Text> labelVersion;
  // Its object also holds its button.
  Handle<lookwell::SaveProgress> saveProgress;

 private:
  static void ButtonTermsOnClick();
  static void ButtonPrivacyOnClick();
  static void ButtonMoreGamesOnClick();
  static void ButtonContactUs();

  void OnCreate() override;
  void SaveProgress();
};

}  // namespace lookwell
