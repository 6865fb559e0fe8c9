#pragma once

#include <cstdint>

namespace lookwell {

// Tells how much room is left on the storage that holds the data folder.
class FreeSpace {
 public:
  virtual ~FreeSpace() = default;

  virtual std::int64_t FreeMegabytes() const = 0;
};

}  // namespace lookwell
