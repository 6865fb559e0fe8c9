#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localization/csv/csv_document.h"
#include "localization/language_id.h"

namespace lookwell {

using LocalizedText = std::map<LanguageId, std::string>;
using LocalizedDictionary = std::map<std::string, LocalizedText, std::less<>>;

// The text table: a header row that names the languages, then one row for each key.
class LocalizationDocument : public CsvDocument {
 public:
  static constexpr std::size_t headerRowIndex = 0;
  static constexpr std::size_t keysColumnIndex = 1;
  static constexpr std::string_view StringBr = "<br>";
  static constexpr std::string_view StringNewLine = "\n";

  LocalizationDocument() = default;
  // Both throw std::invalid_argument for a malformed table.
  explicit LocalizationDocument(const std::filesystem::path& file);
  explicit LocalizationDocument(std::span<const char> bytes);

  // Lookups throw std::out_of_range for a key or language that the table lacks. An empty text
  // falls back to English.
  using CsvDocument::Item;
  const LocalizedText& Item(std::string_view key) const;
  const std::string& Item(std::string_view key, LanguageId language) const;
  std::string Item(std::string_view key, LanguageId language, fmt::format_args arguments) const;
  bool IsEmptyText(std::string_view key, LanguageId language) const;

  bool ContainsKey(std::string_view key) const { return localizedDictionary.contains(key); }
  bool ContainsLanguage(LanguageId language) const;
  bool ContainsLanguage(std::string_view name, LanguageId& language) const;

  LocalizedDictionary localizedDictionary;
  std::vector<LanguageId> languages;

 private:
  void BuildMaps();
  void AddEntry(std::size_t rowIndex);
  const std::string& OwnText(std::string_view key, LanguageId language) const;
};

}  // namespace lookwell
