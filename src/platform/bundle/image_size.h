#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lookwell {

// The size in pixels that an image file declares.
struct ImageSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  // Reads the header of a PNG, JPEG, GIF, BMP, WebP, QOI or XPM file, so that a huge image can be
  // refused before it is decoded. Nothing for any other format.
  static std::optional<ImageSize> DeclaredBy(std::string_view file);

  bool operator==(const ImageSize&) const = default;
};

}  // namespace lookwell
