#include "localization/language_id.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace lookwell {
namespace {

struct Language {
  std::string_view name;
  std::array<std::string_view, 3> isoCodes;
};

// In the order of LanguageId.
constexpr Language kLanguages[] = {
    {"Afrikaans", {"af"}},
    {"Arabic", {"ar"}},
    {"Basque", {"eu"}},
    {"Belarusian", {"be"}},
    {"Bulgarian", {"bg"}},
    {"Catalan", {"ca"}},
    {"Chinese", {"zh"}},
    {"Czech", {"cs"}},
    {"Danish", {"da"}},
    {"Dutch", {"nl"}},
    {"English", {"en"}},
    {"Estonian", {"et"}},
    {"Faroese", {"fo"}},
    {"Finnish", {"fi"}},
    {"French", {"fr"}},
    {"German", {"de"}},
    {"Greek", {"el"}},
    {"Hebrew", {"he"}},
    {"Hungarian", {"hu"}},
    {"Icelandic", {"is"}},
    {"Indonesian", {"id"}},
    {"Italian", {"it"}},
    {"Japanese", {"ja"}},
    {"Korean", {"ko"}},
    {"Latvian", {"lv"}},
    {"Lithuanian", {"lt"}},
    {"Norwegian", {"no", "nb", "nn"}},
    {"Polish", {"pl"}},
    {"Portuguese", {"pt"}},
    {"Romanian", {"ro"}},
    {"Russian", {"ru"}},
    {"SerboCroatian", {"sr", "hr", "bs"}},
    {"Slovak", {"sk"}},
    {"Slovenian", {"sl"}},
    {"Spanish", {"es"}},
    {"Swedish", {"sv"}},
    {"Thai", {"th"}},
    {"Turkish", {"tr"}},
    {"Ukrainian", {"uk"}},
    {"Vietnamese", {"vi"}},
    {"ChineseSimplified", {}},
    {"ChineseTraditional", {}},
    {"Unknown", {}},
};
static_assert(std::size(kLanguages) == static_cast<std::size_t>(LanguageId::Unknown) + 1);

LanguageId IdOf(const Language& language) {
  return static_cast<LanguageId>(&language - kLanguages);
}

}  // namespace

std::string_view LanguageName(LanguageId language) {
  return kLanguages[static_cast<std::size_t>(language)].name;
}

LanguageId ParseLanguage(std::string_view name) {
  for (const Language& language : kLanguages) {
    if (language.name == name) return IdOf(language);
  }
  throw std::invalid_argument("\"" + std::string(name) + "\" is not the name of a language");
}

LanguageId LanguageOfLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find('_'));
  if (code.empty()) return LanguageId::Unknown;
  if (code == "zh") {
    const bool traditional = locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO";
    return traditional ? LanguageId::ChineseTraditional : LanguageId::ChineseSimplified;
  }
  for (const Language& language : kLanguages) {
    if (std::ranges::count(language.isoCodes, code) > 0) return IdOf(language);
  }
  return LanguageId::Unknown;
}

}  // namespace lookwell
