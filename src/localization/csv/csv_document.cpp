#include "localization/csv/csv_document.h"

#include <sstream>

#include "localization/csv/csv_reader.h"

namespace lookwell {

Cell& Cell::Init(std::string text) {
  Data = std::move(text);
  return *this;
}

Row& Row::Init(const std::vector<std::string>& texts) {
  reserve(texts.size());
  for (const std::string& text : texts) emplace_back().Init(text);
  return *this;
}

CsvDocument::CsvDocument(const std::filesystem::path& file) { ReadRows(CsvReader(file)); }

CsvDocument::CsvDocument(std::span<const char> bytes) {
  std::istringstream input(std::string(bytes.begin(), bytes.end()));
  ReadRows(CsvReader(input));
}

void CsvDocument::ReadRows(CsvReader reader) {
  for (std::vector<std::string> columns; reader.ReadRow(columns);)
    rows.emplace_back().Init(columns);
}

}  // namespace lookwell
