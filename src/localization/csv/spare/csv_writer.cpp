#include "localization/csv/spare/csv_writer.h"

#include <iomanip>
#include <stdexcept>

namespace lookwell {

CsvWriter::CsvWriter(const std::filesystem::path& path)
    : file(path, std::ios::binary), writer(file) {
  ThrowIfFailed();
}

void CsvWriter::WriteRow(const std::vector<std::string>& columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) writer << Delimiter();
    WriteColumn(columns[i]);
  }
  writer << '\n';
  ThrowIfFailed();
}

void CsvWriter::Dispose() {
  writer.flush();
  if (file.is_open()) file.close();
  ThrowIfFailed();
}

void CsvWriter::WriteColumn(const std::string& column) {
  if (column.find_first_of(specialChars.data(), 0, specialChars.size()) == std::string::npos) {
    writer << column;
  } else {
    writer << std::quoted(column, Quote(), /*escape=*/Quote());
  }
}

void CsvWriter::ThrowIfFailed() const {
  if (!writer) throw std::runtime_error("Cannot write the CSV output");
}

}  // namespace lookwell
