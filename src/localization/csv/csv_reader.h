#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "localization/csv/csv_common.h"

namespace lookwell {

// What a line of length zero stands for.
enum class EmptyLineBehavior : std::int32_t { NoColumns, EmptyColumn, Ignore, EndOfFile };

// Reads comma-separated text row by row. A quoted column may hold delimiters, doubled quotes and
// line breaks.
class CsvReader : public CsvCommon {
 public:
  // Both throw std::runtime_error when the input cannot be read.
  explicit CsvReader(std::istream& input,
                     EmptyLineBehavior emptyLineBehavior = EmptyLineBehavior::NoColumns);
  explicit CsvReader(const std::filesystem::path& file,
                     EmptyLineBehavior emptyLineBehavior = EmptyLineBehavior::NoColumns);

  // Replaces the columns with those of the next row; false at the end of the input.
  bool ReadRow(std::vector<std::string>& columns);

  // Lets go of the input; no row follows.
  void Dispose();

 private:
  bool ReadLine();
  bool AtQuote() const;
  void AppendUnquoted(std::string& column);
  void AppendQuoted(std::string& column);

  std::string text;
  std::size_t nextLineStart = 0;
  std::optional<std::string> currLine;
  std::size_t currPos = 0;
  EmptyLineBehavior emptyLineBehavior;
};

}  // namespace lookwell
