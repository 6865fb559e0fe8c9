#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "localization/language_id.h"

namespace lookwell {

class CsvReader;

// One column of one row.
struct Cell {
  Cell& Init(std::string text);
  const std::string& ToString() const { return Data; }
  LanguageId GetData() const { return ParseLanguage(Data); }

  std::string Data;
};

// The cells of one row, left to right.
struct Row : std::vector<Cell> {
  Row& Init(const std::vector<std::string>& texts);
  std::size_t CellCount() const { return size(); }
};

// A whole CSV input in memory. An empty line is a row without cells.
class CsvDocument {
 public:
  CsvDocument() = default;
  explicit CsvDocument(const std::filesystem::path& file);
  explicit CsvDocument(std::span<const char> bytes);

  std::size_t RowsCount() const { return rows.size(); }
  const Row& Item(std::size_t row) const { return rows.at(row); }
  const Cell& Item(std::size_t row, std::size_t column) const { return rows.at(row).at(column); }

 protected:
  std::vector<Row> rows;

 private:
  void ReadRows(CsvReader reader);
};

}  // namespace lookwell
