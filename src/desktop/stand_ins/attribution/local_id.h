#pragma once

#include <filesystem>
#include <string>

namespace lookwell {

// A random id in the form of a UUID, made on first use and kept in a file. When the file cannot be
// written, the id lasts for this run.
class LocalId {
 public:
  explicit LocalId(std::filesystem::path file) : file(std::move(file)) {}

  const std::string& Value();

 private:
  std::filesystem::path file;
  std::string value;
};

}  // namespace lookwell
