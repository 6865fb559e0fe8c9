// A build step: writes keys.h and texts.h, with one member for each key of the text table.

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "localization/csv/csv_document.h"

namespace lookwell {
namespace {

constexpr std::size_t kKeyColumn = 1;
constexpr std::size_t kEnglishColumn = 2;

std::string Accessor(const std::string& key, const std::string& english) {
  std::string name = key;
  name.at(0) = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));

  std::vector<std::string> values;
  while (english.find(fmt::format("{{{}}}", values.size())) != std::string::npos) {
    values.push_back(fmt::format("value{}", values.size()));
  }
  if (values.empty())
    return fmt::format("  static std::string {}() {{ return Get(Keys::{}); }}\n", name, key);
  return fmt::format(
      "  static std::string {}(const auto& {}) {{\n"
      "    return Format(Keys::{}, fmt::make_format_args({}));\n"
      "  }}\n",
      name, fmt::join(values, ", const auto& "), key, fmt::join(values, ", "));
}

// Leaves an unchanged header alone, so that editing a translation recompiles nothing.
void WriteHeader(const std::filesystem::path& path, std::string_view includes,
                 std::string_view head, std::string_view members) {
  const std::string text = fmt::format(
      "// Generated from Localization.csv.\n#pragma once\n\n{}namespace lookwell {{\n\n"
      "class {} {{\n public:\n{}}};\n\n}}  // namespace lookwell\n",
      includes, head, members);
  std::ifstream existing(path);
  if (std::string(std::istreambuf_iterator<char>(existing), {}) == text) return;
  if (!(std::ofstream(path) << text << std::flush))
    throw std::runtime_error("Cannot write " + path.string());
}

void Generate(const std::filesystem::path& tableFile, const std::filesystem::path& folder) {
  const CsvDocument table(tableFile);
  std::string keys;
  std::string accessors;
  for (std::size_t row = 1; row < table.RowsCount(); ++row) {
    if (table.Item(row).CellCount() != table.Item(0).CellCount()) {
      throw std::runtime_error(
          fmt::format("Row {} does not have as many cells as the header", row + 1));
    }
    const std::string& key = table.Item(row, kKeyColumn).Data;
    keys += fmt::format("  static constexpr const char* {0} = \"{0}\";\n", key);
    accessors += Accessor(key, table.Item(row, kEnglishColumn).Data);
  }
  std::filesystem::create_directories(folder);
  WriteHeader(folder / "keys.h", "", "Keys", keys);
  WriteHeader(folder / "texts.h",
              "#include \"localization/keys.h\"\n#include \"localization/text_table.h\"\n\n",
              "Texts : public TextTable", accessors);
}

}  // namespace
}  // namespace lookwell

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: generate_accessors TABLE.csv FOLDER\n");
    return 2;
  }
  try {
    lookwell::Generate(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
}
