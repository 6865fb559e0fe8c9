/*
 * Answers which language and font the game uses, from settings read out of a JSON resource on
 * first use. The settings, the chosen language and its change event share one process-wide state.
 * An explicit choice wins, then the device's language if it is listed, then whatever DefaultAuto()
 * picks.
 */
#include "localization/localization_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources.h"

namespace lookwell::Localization {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSettingsResource = "Localization/Settings.json";

struct LanguageState {
  std::optional<Settings> instance;
  LanguageId language = LanguageId::Unknown;
  Event<LanguageId> changeLanguage;
};

Settings Parse(const Json& json) {
  Settings settings;
  settings.googleSpreadsheetId = json.value("googleSpreadsheetId", "");
  // A missing "fonts" object becomes an empty one, so the inner lookup yields "" instead of
  // throwing. A value of the wrong type does throw, and Load() catches it.
  settings.fonts.defaultFont.name = json.value("fonts", Json::object()).value("defaultFont", "");
  const Json support = json.value("supportLanguage", Json::object());
  settings.supportLanguage.defaultLanguage =
      ParseLanguage(support.value("defaultLanguage", "English"));
  for (const Json& name : support.value("languageList", Json::array())) {
    settings.supportLanguage.languageList.push_back(ParseLanguage(name.get<std::string>()));
  }
  return settings;
}

Settings Load() {
  try {
    if (const auto text = Resources::ReadFile(kSettingsResource)) return Parse(Json::parse(*text));
    Log::Error("The localization settings asset was not found");
  } catch (const std::exception& error) {
    Log::Error("The localization settings asset is malformed: {}", error.what());
  }
  return {};
}

}  // namespace

Settings& Settings::Instance() {
  std::optional<Settings>& instance = ProcessState<LanguageState>().instance;
  // Defaults from a failed load are kept too, so the resource is not read again on each call.
  if (!instance) instance = Load();
  return *instance;
}

LanguageId Settings::Language() {
  const LanguageId chosen = ProcessState<LanguageState>().language;
  if (chosen != LanguageId::Unknown) return chosen;

  LanguageId device = DeviceLanguage();
  if (device == LanguageId::ChineseSimplified || device == LanguageId::ChineseTraditional) {
    device = LanguageId::Chinese;
  }
  // DefaultAuto() asks for the device's language afresh, without the folding above. With only
  // ChineseSimplified listed, Chinese is not found here, yet DefaultAuto() still returns
  // ChineseSimplified.
  return std::ranges::count(SupportLanguage().List(), device) > 0 ? device
                                                                  : SupportLanguage().DefaultAuto();
}

void Settings::SetLanguage(LanguageId language) {
  // The new value is stored before the event is raised, so a handler calling Language() already
  // sees it. Setting the same value again raises nothing.
  if (std::exchange(ProcessState<LanguageState>().language, language) != language)
    ChangeLanguage().Raise(language);
}

Event<LanguageId>& Settings::ChangeLanguage() {
  return ProcessState<LanguageState>().changeLanguage;
}

}  // namespace lookwell::Localization
