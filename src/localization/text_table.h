#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "localization/language_id.h"

namespace lookwell {

class LocalizationDocument;

// Holds the game's one text table. The build derives Texts ("localization/texts.h") from it, with
// an accessor for every key of assets/Localization/Localization.csv.
class TextTable {
 public:
  // Built on first use. A malformed table throws; without the resource the table reads as empty.
  // Either way the next use tries again.
  static const LocalizationDocument& Document();
  static void SetDocument(LocalizationDocument document);

  static bool ContainsLanguage(LanguageId language);
  static void Rebuild();

  // The key's text in the current language; throws std::out_of_range for an unknown key.
  static std::string Get(std::string_view key);

 protected:
  static std::string Format(std::string_view key, fmt::format_args arguments);
};

}  // namespace lookwell
