#include "platform/bundle/image_end.h"

#include <cstdint>

namespace lookwell {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

std::uint32_t BigEndian(std::string_view file, std::size_t offset, int length) {
  std::uint32_t value = 0;
  for (int i = 0; i < length; ++i)
    value = value << 8 | static_cast<unsigned char>(file[offset + i]);
  return value;
}

// Chunk by chunk up to IEND: its length, type, data and check sum.
bool IsPngCutShort(std::string_view file) {
  constexpr std::size_t kFrameBytes = 12;
  for (std::size_t at = kPngSignature.size(); at + kFrameBytes <= file.size();) {
    if (file.substr(at + 4, 4) == "IEND") return false;
    at += kFrameBytes + BigEndian(file, at, 4);
  }
  return true;
}

constexpr unsigned kEndOfImage = 0xD9;
constexpr unsigned kStartOfScan = 0xDA;

// Markers that no length follows: TEM and the restarts.
bool StandsAlone(unsigned marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// Marker by marker up to EOI. After each SOS the coded data runs up to the next marker: in it an
// 0xFF byte is followed by a stuffed 0 or a restart.
bool IsJpegCutShort(std::string_view file) {
  std::size_t at = 2;
  while (true) {
    if (at >= file.size()) return true;
    if (static_cast<unsigned char>(file[at]) != 0xFF) return false;
    while (at < file.size() && static_cast<unsigned char>(file[at]) == 0xFF) ++at;
    if (at >= file.size()) return true;
    const unsigned marker = static_cast<unsigned char>(file[at++]);
    if (marker == kEndOfImage) return false;
    if (marker == 0 || StandsAlone(marker)) continue;
    if (at + 2 > file.size()) return true;
    at += BigEndian(file, at, 2);
    if (marker != kStartOfScan) continue;
    for (;; ++at) {
      at = file.find('\xFF', at);
      if (at == file.npos || at + 1 >= file.size()) return true;
      const unsigned next = static_cast<unsigned char>(file[at + 1]);
      if (next != 0 && next != 0xFF && !StandsAlone(next)) break;
      if (next == 0xFF) continue;
      ++at;
    }
  }
}

}  // namespace

bool IsCutShort(std::string_view file) {
  if (file.starts_with(kPngSignature)) return IsPngCutShort(file);
  if (file.starts_with("\xFF\xD8")) return IsJpegCutShort(file);
  return false;
}

}  // namespace lookwell
