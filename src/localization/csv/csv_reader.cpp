#include "localization/csv/csv_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "localization/csv/byte_order_mark.h"

namespace lookwell {
namespace {

std::string ReadText(std::istream& input, const std::string& name) {
  if (!input) throw std::runtime_error("Cannot read " + name);
  return DecodeByByteOrderMark(std::string(std::istreambuf_iterator<char>(input), {}));
}

}  // namespace

CsvReader::CsvReader(std::istream& input, EmptyLineBehavior emptyLineBehavior)
    : text(ReadText(input, "the CSV input")), emptyLineBehavior(emptyLineBehavior) {}

CsvReader::CsvReader(const std::filesystem::path& file, EmptyLineBehavior emptyLineBehavior)
    : emptyLineBehavior(emptyLineBehavior) {
  std::ifstream input(file, std::ios::binary);
  text = ReadText(input, file.string());
}

bool CsvReader::ReadRow(std::vector<std::string>& columns) {
  do {
    if (!ReadLine()) return false;
  } while (currLine->empty() && emptyLineBehavior == EmptyLineBehavior::Ignore);

  if (currLine->empty() && emptyLineBehavior == EmptyLineBehavior::EndOfFile) return false;
  if (currLine->empty() && emptyLineBehavior == EmptyLineBehavior::NoColumns) {
    columns.clear();
    return true;
  }

  std::size_t count = 0;
  for (;; ++currPos) {
    if (count == columns.size()) columns.emplace_back();
    std::string& column = columns[count++];
    column.clear();
    if (AtQuote()) {
      AppendQuoted(column);
    } else {
      AppendUnquoted(column);
    }
    if (!currLine || currPos == currLine->size()) break;
  }
  columns.resize(count);
  return true;
}

void CsvReader::Dispose() { text.clear(); }

bool CsvReader::ReadLine() {
  currPos = 0;
  if (nextLineStart >= text.size()) {
    currLine.reset();
    return false;
  }
  const std::size_t end = std::min(text.find_first_of("\r\n", nextLineStart), text.size());
  currLine = text.substr(nextLineStart, end - nextLineStart);
  nextLineStart = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  return true;
}

bool CsvReader::AtQuote() const {
  return currPos < currLine->size() && (*currLine)[currPos] == Quote();
}

void CsvReader::AppendUnquoted(std::string& column) {
  const std::size_t end = std::min(currLine->find(Delimiter(), currPos), currLine->size());
  column.append(*currLine, currPos, end - currPos);
  currPos = end;
}

void CsvReader::AppendQuoted(std::string& column) {
  for (++currPos;; ++currPos) {
    while (currPos == currLine->size()) {
      if (!ReadLine()) return;
      column += '\n';
    }
    if (AtQuote()) {
      ++currPos;
      if (!AtQuote()) return AppendUnquoted(column);
    }
    column += (*currLine)[currPos];
  }
}

}  // namespace lookwell
