#pragma once

#include <filesystem>
#include <optional>

#include "platform/free_space.h"

namespace lookwell {

// The free space of the file system that holds a folder.
class DiskFreeSpace final : public FreeSpace {
 public:
  explicit DiskFreeSpace(std::filesystem::path folder) : folder(std::move(folder)) {}

  std::int64_t FreeMegabytes() const override;

  // Reported in place of the real figure.
  std::optional<std::int64_t> overrideMegabytes;

 private:
  std::filesystem::path folder;
};

}  // namespace lookwell
