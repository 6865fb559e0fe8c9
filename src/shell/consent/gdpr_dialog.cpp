#include "shell/consent/gdpr_dialog.h"

#include "analytics/analytics_events.h"
#include "data/config/config_manager.h"

namespace lookwell {

void GDPRDialog::Show() {
  BaseTermsScreen::Show();
  ListenWhileShown(optionBtn, [this] { OptionsBtnOnClick(); });
  ListenWhileShown(AcceptBtn, [this] { AcceptBtnOnClick(); });
  AnalyticsEvents::CustomEvent("PersonalizeExperienceOpen");
}

void GDPRDialog::OptionsBtnOnClick() {
  AnalyticsEvents::CustomEvent("AdvertisingPreferencesOpen");
  Hide();
  OptionsClick.Raise();
}

void GDPRDialog::AcceptBtnOnClick() {
  // When the first level follows, the dialog stays so that the menu does not flash up.
  if (!ConfigManager::SkipMainScreenOnStart()) Hide();
  AnalyticsEvents::CustomEvent("PersonalizeExperienceAccept");
  AcceptClick.Raise();
}

}  // namespace lookwell
