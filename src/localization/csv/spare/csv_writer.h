#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "localization/csv/csv_common.h"

namespace lookwell {

// Writes rows as comma-separated text, quoting only the columns that need it. A failure of the
// output throws std::runtime_error.
class CsvWriter : public CsvCommon {
 public:
  explicit CsvWriter(std::ostream& output) : writer(output) {}
  explicit CsvWriter(const std::filesystem::path& path);

  void WriteRow(const std::vector<std::string>& columns);

  // Flushes the output and closes the file, if the writer opened one.
  void Dispose();

 private:
  void WriteColumn(const std::string& column);
  void ThrowIfFailed() const;

  std::ofstream file;
  std::ostream& writer;
};

}  // namespace lookwell
