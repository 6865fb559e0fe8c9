#include "desktop/stand_ins/json_lines_file.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files.h"
#include "platform/parse_json.h"

namespace lookwell {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

JsonLinesFile::JsonLinesFile(fs::path path, std::size_t capBytes)
    : path(std::move(path)), capBytes(capBytes) {}

void JsonLinesFile::Append(const Json& record) {
  const auto line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (line.size() > capBytes) return;

  const std::scoped_lock lock(mutex);
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (!error && size + line.size() > capBytes) {
    fs::rename(path, fs::path(path) += ".old", error);
    if (error) return;
  }
  try {
    Files::Append(path, line);
  } catch (const FileError&) {
    // Dropped, as the header says.
  }
}

std::vector<Json> JsonLinesFile::Records() const {
  const std::scoped_lock lock(mutex);
  std::vector<Json> records;
  std::istringstream file;
  try {
    file.str(Files::Read(path));
  } catch (const FileError&) {
    // Nothing recorded yet, or nothing that a stand-in wrote.
  }
  for (std::string line; std::getline(file, line);) {
    try {
      records.push_back(ParseJson(line));
    } catch (const JsonError&) {
      // A crash or a full disk cut this line short.
    }
  }
  return records;
}

}  // namespace lookwell
