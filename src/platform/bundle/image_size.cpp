/*
 * Picks a reader by the file's first bytes and takes width and height straight from the header,
 * without decoding pixels. DeclaredBy reads the simplest layouts itself and hands the others to a
 * helper. Binary fields go through ByteAt, so a header that ends early is never read out of
 * bounds, yet can still yield a size.
 */
#include "platform/bundle/image_size.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace lookwell {
namespace {

// Bytes past the end read as zero.
std::uint32_t ByteAt(std::string_view file, std::size_t offset) {
  // Without the cast, a byte from 0x80 up could be sign-extended and spoil the higher bits.
  return offset < file.size() ? static_cast<unsigned char>(file[offset]) : 0;
}

std::uint32_t BigEndian(std::string_view file, std::size_t offset, int length) {
  std::uint32_t value = 0;
  for (int i = 0; i < length; ++i) value = value << 8 | ByteAt(file, offset + i);
  return value;
}

std::uint32_t LittleEndian(std::string_view file, std::size_t offset, int length) {
  std::uint32_t value = 0;
  for (int i = 0; i < length; ++i) value |= ByteAt(file, offset + i) << 8 * i;
  return value;
}

// Hops over whole segments by their lengths, so that a frame marker inside one, as in an embedded
// thumbnail, is not taken for the image's own.
std::optional<ImageSize> JpegSize(std::string_view file) {
  for (auto at = file.find('\xFF', 2); at != file.npos; at = file.find('\xFF', at)) {
    const auto marker = ByteAt(file, at + 1);
    const bool startsFrame =
        (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) return ImageSize{BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
    const bool hasLength = marker > 0x01 && marker != 0xFF && (marker < 0xD0 || marker > 0xD9);
    // The length counts its own two bytes but not the marker: for 16, the search resumes 18 bytes
    // on.
    at += hasLength ? 2 + BigEndian(file, at + 2, 2) : 1;
  }
  return std::nullopt;
}

ImageSize BmpSize(std::string_view file) {
  constexpr std::uint32_t kOldHeaderBytes = 12;
  if (LittleEndian(file, 14, 4) == kOldHeaderBytes) {
    return {LittleEndian(file, 18, 2), LittleEndian(file, 20, 2)};
  }
  // A negative height means that the rows run from the top.
  const auto height = LittleEndian(file, 22, 4);
  // Unsigned wraparound gives the magnitude: -2 is stored as 4294967294, its negation is 2, and
  // the smaller wins.
  return {LittleEndian(file, 18, 4), std::min(height, 0 - height)};
}

std::optional<ImageSize> WebpSize(std::string_view file) {
  constexpr std::uint32_t kSideMask = (1 << 14) - 1;
  // substr throws when its start lies past the end, hence the min.
  const auto kind = file.substr(std::min<std::size_t>(8, file.size()), 8);
  if (kind == "WEBPVP8X") {
    return ImageSize{LittleEndian(file, 24, 3) + 1, LittleEndian(file, 27, 3) + 1};
  }
  if (kind == "WEBPVP8L") {
    // Each side is stored less one in 14 bits, width lowest.
    const auto bits = LittleEndian(file, 21, 4);
    return ImageSize{(bits & kSideMask) + 1, (bits >> 14 & kSideMask) + 1};
  }
  if (kind == "WEBPVP8 ") {
    // The two bits above each 14-bit side hold a scaling hint.
    return ImageSize{LittleEndian(file, 26, 2) & kSideMask, LittleEndian(file, 28, 2) & kSideMask};
  }
  return std::nullopt;
}

// The first quoted text begins with the width and the height.
std::optional<ImageSize> XpmSize(std::string_view file) {
  const auto open = file.find('"');
  if (open == file.npos) return std::nullopt;
  // strtoul needs a terminated string, which a view does not promise.
  const std::string values(file.substr(open + 1, file.find('"', open + 1) - open));
  char* rest = nullptr;
  const auto width = std::strtoul(values.c_str(), &rest, 10);
  const auto height = std::strtoul(rest, nullptr, 10);
  constexpr unsigned long kMost = UINT32_MAX;
  return ImageSize{static_cast<std::uint32_t>(std::min(width, kMost)),
                   static_cast<std::uint32_t>(std::min(height, kMost))};
}

}  // namespace

std::optional<ImageSize> ImageSize::DeclaredBy(std::string_view file) {
  if (file.starts_with("\x89PNG")) return ImageSize{BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
  if (file.starts_with("qoif")) return ImageSize{BigEndian(file, 4, 4), BigEndian(file, 8, 4)};
  if (file.starts_with("GIF8")) {
    return ImageSize{LittleEndian(file, 6, 2), LittleEndian(file, 8, 2)};
  }
  if (file.starts_with("\xFF\xD8")) return JpegSize(file);
  if (file.starts_with("BM")) return BmpSize(file);
  if (file.starts_with("/* XPM */")) return XpmSize(file);
  if (file.starts_with("RIFF")) return WebpSize(file);
  return std::nullopt;
}

}  // namespace lookwell
