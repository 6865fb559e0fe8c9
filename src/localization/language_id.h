#pragma once

#include <cstdint>
#include <string_view>

namespace lookwell {

// The languages a device can report. Their names head the columns of the text table.
enum class LanguageId : std::int32_t {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

std::string_view LanguageName(LanguageId language);

// Takes an exact name; throws std::invalid_argument for anything else.
LanguageId ParseLanguage(std::string_view name);

// The language of a locale such as "pt_BR"; Unknown when it is none of the above.
LanguageId LanguageOfLocale(std::string_view locale);

}  // namespace lookwell
