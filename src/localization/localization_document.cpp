#include "localization/localization_document.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace lookwell {
namespace {

constexpr std::size_t kFirstTextColumn = LocalizationDocument::keysColumnIndex + 1;

std::string WithLineBreaks(std::string text) {
  constexpr std::string_view br = LocalizationDocument::StringBr;
  for (std::size_t at = 0; (at = text.find(br, at)) != std::string::npos;) {
    text.replace(at, br.size(), LocalizationDocument::StringNewLine);
  }
  return text;
}

}  // namespace

LocalizationDocument::LocalizationDocument(const std::filesystem::path& file) : CsvDocument(file) {
  BuildMaps();
}

LocalizationDocument::LocalizationDocument(std::span<const char> bytes) : CsvDocument(bytes) {
  BuildMaps();
}

const LocalizedText& LocalizationDocument::Item(std::string_view key) const {
  const auto entry = localizedDictionary.find(key);
  if (entry == localizedDictionary.end()) {
    throw std::out_of_range(fmt::format("The text table has no key \"{}\"", key));
  }
  return entry->second;
}

const std::string& LocalizationDocument::Item(std::string_view key, LanguageId language) const {
  const std::string& text = OwnText(key, language);
  return text.empty() ? OwnText(key, LanguageId::English) : text;
}

std::string LocalizationDocument::Item(std::string_view key, LanguageId language,
                                       fmt::format_args arguments) const {
  return fmt::vformat(Item(key, language), arguments);
}

bool LocalizationDocument::IsEmptyText(std::string_view key, LanguageId language) const {
  return OwnText(key, language).empty();
}

bool LocalizationDocument::ContainsLanguage(LanguageId language) const {
  return std::ranges::count(languages, language) > 0;
}

bool LocalizationDocument::ContainsLanguage(std::string_view name, LanguageId& language) const {
  try {
    language = ParseLanguage(name);
    return ContainsLanguage(language);
  } catch (const std::invalid_argument& error) {
    language = LanguageId::Unknown;
    Log::Error("{}", error.what());
    return false;
  }
}

void LocalizationDocument::BuildMaps() {
  if (rows.empty()) throw std::invalid_argument("The text table has no header row");
  const Row& header = rows[headerRowIndex];
  for (std::size_t column = kFirstTextColumn; column < header.CellCount(); ++column) {
    languages.push_back(header[column].GetData());
  }
  for (std::size_t row = headerRowIndex + 1; row < rows.size(); ++row) AddEntry(row);
}

void LocalizationDocument::AddEntry(std::size_t rowIndex) {
  const auto require = [rowIndex](bool sound, std::string_view fault) {
    if (!sound)
      throw std::invalid_argument(fmt::format("Row {} of the text table {}", rowIndex + 1, fault));
  };
  const Row& row = rows[rowIndex];
  require(row.CellCount() > keysColumnIndex, "has no key");
  require(row.CellCount() <= kFirstTextColumn + languages.size(), "is longer than the header");

  const auto [entry, isNew] = localizedDictionary.try_emplace(row[keysColumnIndex].Data);
  require(isNew, "repeats a key");
  for (std::size_t column = kFirstTextColumn; column < row.CellCount(); ++column) {
    const LanguageId language = languages[column - kFirstTextColumn];
    require(entry->second.emplace(language, WithLineBreaks(row[column].Data)).second,
            "has two texts in one language");
  }
}

const std::string& LocalizationDocument::OwnText(std::string_view key, LanguageId language) const {
  const LocalizedText& texts = Item(key);
  const auto text = texts.find(language);
  if (text == texts.end()) {
    throw std::out_of_range(
        fmt::format("The key \"{}\" has no {} text", key, LanguageName(language)));
  }
  return text->second;
}

}  // namespace lookwell
