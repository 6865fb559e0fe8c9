/*
 * Decodes one UTF-8 sequence per call; the position must be inside the text.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace lookwell {

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[position++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so the next call starts on it. C3 A9 passes and gives 3
    // << 6 | 0x29, which is E9.
    if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text[position++] & 0x3F);
  }
  return code;
}

}  // namespace lookwell
