/*
 * Checks reading, writing and typed access of CSV tables against small texts held in memory. The
 * reader cases go through Read, which collects rows until ReadRow reports the end.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "localization/csv/csv_document.h"
#include "localization/csv/csv_reader.h"
#include "localization/csv/spare/csv_writer.h"

namespace lookwell {
namespace {

using namespace std::string_literals;
using Rows = std::vector<std::vector<std::string>>;

Rows Read(const std::string& text, EmptyLineBehavior emptyLines = EmptyLineBehavior::NoColumns) {
  std::istringstream input(text);
  CsvReader reader(input, emptyLines);
  Rows rows;
  for (std::vector<std::string> columns; reader.ReadRow(columns);) rows.push_back(columns);
  return rows;
}

TEST(CsvReader, SplitsColumnsQuotesAndLines) {
  // Quotes count only at the start of a column: "ab"cd gives abcd, while ab"c keeps its quote.
  // Line ends inside quotes become \n, and a final line end adds no row. The later cases begin
  // with byte order marks of UTF-8, UTF-16 and UTF-32; half a UTF-16 unit at the end reads as
  // U+FFFD. The s suffix keeps the zero bytes, which would otherwise cut the string short.
  const std::pair<std::string, Rows> cases[] = {
      {"", {}},
      {"a,b,\n,", {{"a", "b", ""}, {"", ""}}},
      {"a,b,c\rd\r\ne\n", {{"a", "b", "c"}, {"d"}, {"e"}}},
      {R"("a""b","ab"cd,ab"c,"x,y","")", {{"a\"b", "abcd", "ab\"c", "x,y", ""}}},
      {"\"one\r\n\r\ntwo\",b", {{"one\n\ntwo", "b"}}},
      {"a,\"x", {{"a", "x"}}},
      {"\xEF\xBB\xBFz", {{"z"}}},
      {"\xFF\xFE\x2F\x04,\0\x3D\xD8\x0D\xDD"s, {{"Я", "🔍"}}},
      {"\xFE\xFF\x30\x42\xD8"s, {{"あ\uFFFD"}}},
      {"\xFF\xFE\0\0z\0\0\0"s, {{"z"}}},
      {"\0\0\xFE\xFF\0\0\0z"s, {{"z"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(Read(text), rows) << text;
}

TEST(CsvReader, TreatsEmptyLinesAsTold) {
  EXPECT_EQ(Read("a\n\nb", EmptyLineBehavior::NoColumns), (Rows{{"a"}, {}, {"b"}}));
  EXPECT_EQ(Read("a\n\nb", EmptyLineBehavior::EmptyColumn), (Rows{{"a"}, {""}, {"b"}}));
  EXPECT_EQ(Read("a\n\nb", EmptyLineBehavior::Ignore), (Rows{{"a"}, {"b"}}));
  EXPECT_EQ(Read("a\n\nb", EmptyLineBehavior::EndOfFile), (Rows{{"a"}}));
}

TEST(CsvWriter, QuotesOnlyWhatNeedsIt) {
  std::ostringstream output;
  CsvWriter writer(output);
  writer.WriteRow({"bare", "a,b", "say \"hi\"", "two\nlines"});
  writer.SetDelimiter(';');
  writer.SetQuote('\'');
  writer.WriteRow({"a,\"b", "it's"});
  // The new delimiter and quote hold from the second row on, so a,"b stays bare there and it's is
  // quoted with its apostrophe doubled.
  EXPECT_EQ(output.str(), "bare,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\"\na,\"b;'it''s'\n");
}

TEST(CsvDocument, ReportsMissingFilesAndCells) {
  EXPECT_THROW(CsvDocument(std::filesystem::path("/no/such/table.csv")), std::runtime_error);
  EXPECT_THROW(CsvWriter(std::filesystem::path("/no/such/table.csv")), std::runtime_error);
  const CsvDocument document(std::span<const char>(std::string_view("Thai,thai")));
  EXPECT_EQ(document.Item(0, 0).GetData(), LanguageId::Thai);
  // Names match by exact case, so "thai" is refused when converted, whereas a column past the end
  // already fails in Item.
  EXPECT_THROW(document.Item(0, 1).GetData(), std::invalid_argument);
  EXPECT_THROW(document.Item(0, 2), std::out_of_range);
}

}  // namespace
}  // namespace lookwell
