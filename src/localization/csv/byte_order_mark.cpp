#include "localization/csv/byte_order_mark.h"

#include <string_view>

namespace lookwell {
namespace {

using namespace std::string_view_literals;

struct WideEncoding {
  std::string_view mark;  // As long as one code unit.
  bool bigEndian;
};

// The little-endian UTF-32 mark begins like the UTF-16 one, so it is tried first.
constexpr WideEncoding kWideEncodings[] = {{"\xFF\xFE\0\0"sv, false},
                                           {"\0\0\xFE\xFF"sv, true},
                                           {"\xFF\xFE"sv, false},
                                           {"\xFE\xFF"sv, true}};
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

void AppendUtf8(std::string& text, char32_t point) {
  if (point > 0x10FFFF || IsHighSurrogate(point) || IsLowSurrogate(point)) point = kReplacement;
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
  text += static_cast<char>(kLeads[following] | point >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
}

std::string DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
  const std::size_t width = encoding.mark.size();
  const auto unitAt = [&](std::size_t at) {
    char32_t unit = 0;
    if (at + width > bytes.size()) return kReplacement;
    for (std::size_t i = 0; i < width; ++i) {
      unit = unit << 8 |
             static_cast<unsigned char>(bytes[at + (encoding.bigEndian ? i : width - 1 - i)]);
    }
    return unit;
  };
  std::string text;
  for (std::size_t at = width; at < bytes.size(); at += width) {
    char32_t point = unitAt(at);
    if (IsHighSurrogate(point) && IsLowSurrogate(unitAt(at + width))) {
      at += width;
      point = 0x10000 + ((point - 0xD800) << 10) + (unitAt(at) - 0xDC00);
    }
    AppendUtf8(text, point);
  }
  return text;
}

}  // namespace

std::string DecodeByByteOrderMark(std::string bytes) {
  for (const WideEncoding& encoding : kWideEncodings) {
    if (bytes.starts_with(encoding.mark)) return DecodeWide(bytes, encoding);
  }
  if (bytes.starts_with(kUtf8Mark)) bytes.erase(0, kUtf8Mark.size());
  return bytes;
}

}  // namespace lookwell
