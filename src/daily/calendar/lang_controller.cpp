/*
 * Reads the label tables of all languages from one JSON resource and serves the one that fits the
 * device. LoadTables must run before a label is looked up, since the first lookup copies the
 * chosen table into Gl. One component at a time is registered in ProcessState, where instance()
 * finds it.
 */
#include "daily/calendar/lang_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/process_state.h"
#include "engine/resources.h"
#include "engine/widgets/text.h"
#include "localization/support_language.h"
#include "platform/parse_json.h"

namespace lookwell {

Handle<LangController> LangController::instance() { return ProcessState<Handle<LangController>>(); }

void LangController::LoadTables() {
  const std::pair<const char*, Table&> tables[] = {{"En", En}, {"Ru", Ru}, {"Es", Es}, {"Jp", Jp},
                                                   {"Cn", Cn}, {"De", De}, {"Fr", Fr}, {"In", In},
                                                   {"Ko", Ko}, {"Th", Th}, {"Pt", Pt}, {"It", It},
                                                   {"Tr", Tr}, {"Ms", Ms}, {"Hi", Hi}};
  const auto labels = ParseJson(Resources::ReadFile("DailyChallenge/Labels.json").value_or(""));
  // Each table gets 30 entries: months at 5 to 16, the days-left text at 29, the others left
  // empty. A missing language or month throws, even for a table no device selects.
  for (const auto& [name, table] : tables) {
    const auto& language = labels.at(name);
    table.resize(kDaysLeftEntry + 1);
    for (int month = 0; month < 12; ++month) {
      language.at("months").at(month).get_to(table[kJanuaryEntry + month]);
    }
    ReadMember(language, "daysLeft", table[kDaysLeftEntry]);
  }
}

const LangController::Table& LangController::LanguageStart() {
  // Once filled, Gl is kept, so a later change of device language has no effect. An empty copy,
  // taken before loading, is chosen again next time.
  if (Gl.empty()) Gl = DeviceTable();
  return Gl;
}

void LangController::SetDailyLabel(Text& text, int label) {
  text.SetText(LanguageStart().at(label));
  text.SetFont(GetCurrentFontText());
}

void LangController::OnCreate() {
  // A second controller destroys its own object, and the first stays registered.
  if (instance()) return Object().Destroy();
  ProcessState<Handle<LangController>>() = *this;
}

const LangController::Table& LangController::DeviceTable() const {
  switch (DeviceLanguage()) {
    case LanguageId::Chinese:
    case LanguageId::ChineseSimplified:
    case LanguageId::ChineseTraditional: return Cn;
    case LanguageId::French: return Fr;
    case LanguageId::German: return De;
    case LanguageId::Indonesian: return In;
    case LanguageId::Italian: return It;
    case LanguageId::Japanese: return Jp;
    case LanguageId::Korean: return Ko;
    case LanguageId::Portuguese: return Pt;
    case LanguageId::Russian: return Ru;
    case LanguageId::Spanish: return Es;
    case LanguageId::Thai: return Th;
    case LanguageId::Turkish: return Tr;
    // Languages without a case of their own get English.
    default: return En;
  }
}

}  // namespace lookwell
