/*
 * Binds a text element to a key of the text table. Enabling subscribes to language changes and
 * shows the key's text; each change looks the text up again until disabling unsubscribes.
 */
#include "localization/text_localizer.h"

#include "engine/core/log.h"
#include "localization/localization_document.h"
#include "localization/localization_settings.h"
#include "localization/text_table.h"

namespace lookwell {

void TextLocalizerBase::SetKey(const std::string& value) {
  // An unknown key leaves both the old key and the shown text in place.
  if (!TextTable::Document().ContainsKey(value)) return;
  key = value;
  SetText(TextTable::Get(key));
}

std::optional<std::string> TextLocalizerBase::PushKey() const {
  if (!TextTable::Document().ContainsKey(key)) return std::nullopt;
  return TextTable::Get(key);
}

void TextLocalizerBase::OnEnable() {
  Localization::Settings::ChangeLanguage().Subscribe(
      *this, [this](LanguageId language) { Settings_ChangeLanguage(language); });
  // The subscription above comes first, so a key set later still follows language changes.
  if (key.empty()) return;
  try {
    SetText(TextTable::Get(key));
  } catch (const std::exception&) {
    Log::Info("System exception {}", key);
  }
}

void TextLocalizerBase::OnDisable() { Localization::Settings::ChangeLanguage().Unsubscribe(*this); }

void TextLocalizerBase::Settings_ChangeLanguage(LanguageId /*language*/) {
  if (!key.empty()) SetText(TextTable::Get(key));
}

}  // namespace lookwell
