#pragma once

#include <filesystem>

namespace lookwell {

// The persistent data folder, claimed for one running copy of the game. The claim ends with this
// object or with the process, however that ends.
class DataFolder {
 public:
  // Creates the folder if need be. Throws std::runtime_error when it cannot be written to or
  // another copy has it.
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // "lookwell" in the XDG data home.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  int descriptor = -1;
};

}  // namespace lookwell
