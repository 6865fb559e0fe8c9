#pragma once

#include <cstddef>

namespace lookwell {

// While one lives, SDL refuses its thread any single block of memory beyond the limit. It is the
// only way to stop SDL2_image from believing the size that a file of any format declares.
class SdlAllocationLimit {
 public:
  // Call it before any other thread uses SDL.
  static void Install();

  explicit SdlAllocationLimit(std::size_t bytes);
  SdlAllocationLimit(const SdlAllocationLimit&) = delete;
  SdlAllocationLimit& operator=(const SdlAllocationLimit&) = delete;
  ~SdlAllocationLimit();

 private:
  const std::size_t previousBytes;
};

}  // namespace lookwell
