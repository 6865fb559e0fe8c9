/*
 * Holds the text table in process-wide state and looks keys up in the current language. Lookups go
 * through Document(), which reads the resource when no table is held.
 */
#include "localization/text_table.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources.h"
#include "localization/localization_document.h"
#include "localization/localization_settings.h"

namespace lookwell {
namespace {

constexpr std::string_view kTableResource = "Localization/Localization.csv";

// Document() returns a reference, so the empty table it falls back on must live here as well.
struct HeldTable {
  std::optional<LocalizationDocument> document;
  LocalizationDocument empty;
};

}  // namespace

const LocalizationDocument& TextTable::Document() {
  HeldTable& held = ProcessState<HeldTable>();
  if (!held.document) {
    const std::optional<std::string> bytes = Resources::ReadFile(kTableResource);
    if (!bytes) {
      Log::Error("Text asset is missing");
      return held.empty;
    }
    // If parsing throws, the optional stays empty and the next call reads the resource again.
    held.document.emplace(std::span<const char>(*bytes));
  }
  return *held.document;
}

void TextTable::SetDocument(LocalizationDocument document) {
  // Once a table is set here, Document() serves it without reading the resource.
  ProcessState<HeldTable>().document = std::move(document);
}

bool TextTable::ContainsLanguage(LanguageId language) {
  return Document().ContainsLanguage(language);
}

void TextTable::Rebuild() { Document(); }

std::string TextTable::Get(std::string_view key) {
  return Document().Item(key, Localization::Settings::Language());
}

std::string TextTable::Format(std::string_view key, fmt::format_args arguments) {
  return Document().Item(key, Localization::Settings::Language(), arguments);
}

}  // namespace lookwell
