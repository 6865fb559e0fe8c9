#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace lookwell {

// Where a stand-in records what an SDK would have sent: one JSON value a line. A file that has
// reached its cap becomes "<name>.old", replacing the one before. Thread-safe.
class JsonLinesFile {
 public:
  static constexpr std::size_t kDefaultCapBytes = 512 << 10;

  explicit JsonLinesFile(std::filesystem::path path, std::size_t capBytes = kDefaultCapBytes);

  // Like a real SDK, drops the record when it cannot be stored.
  void Append(const nlohmann::ordered_json& record);

  // The records since the file was last begun anew, without any line that does not read.
  std::vector<nlohmann::ordered_json> Records() const;

 private:
  const std::filesystem::path path;
  const std::size_t capBytes;
  mutable std::mutex mutex;
};

}  // namespace lookwell
