#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/graphics/font.h"
#include "localization/support_language.h"

namespace lookwell {

// The typeface of localized texts.
struct Fonts {
  const lookwell::Font& Font() const { return defaultFont; }

  lookwell::Font defaultFont;
};

namespace Localization {

// The values of the resource Localization/Settings.json, and the language in use.
class Settings {
 public:
  // Loaded on first use. Without a sound resource the game is in English only.
  static Settings& Instance();
  static const lookwell::Fonts& Fonts() { return Instance().fonts; }
  static const lookwell::SupportLanguage& SupportLanguage() { return Instance().supportLanguage; }
  static const std::string& GoogleSpreadsheetId() { return Instance().googleSpreadsheetId; }
  static std::string FilePath() { return "Assets/Resources/Localization/Localization.csv"; }

  // Follows the device unless one was set; setting Unknown hands the choice back.
  static LanguageId Language();
  static void SetLanguage(LanguageId language);
  static Event<LanguageId>& ChangeLanguage();
  static void ResetChangeLanguage() { ChangeLanguage().Clear(); }

  std::string googleSpreadsheetId;
  lookwell::Fonts fonts;
  lookwell::SupportLanguage supportLanguage;
};

}  // namespace Localization
}  // namespace lookwell
