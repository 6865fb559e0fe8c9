#include "engine/core/outside_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/utf8.h"

namespace lookwell {
namespace {

// Characters that break a line, move the cursor or reorder what follows them on a terminal.
bool IsUnsafe(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x061C || code == 0x200E ||
         code == 0x200F || code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

// Where the character that starts at `position` ends, and whether it is well formed.
std::size_t CharacterEnd(std::string_view text, std::size_t position, char32_t& code) {
  std::size_t end = position;
  code = NextCodePoint(text, end);
  return end;
}

bool IsBroken(std::string_view text, std::size_t start, std::size_t end, char32_t code) {
  // NextCodePoint reads a broken byte as U+FFFD; a real U+FFFD takes three bytes.
  return code == 0xFFFD && !(end - start == 3 && text.substr(start, 3) == "\xEF\xBF\xBD");
}

// Appends text[0, end) with each character that IsUnsafe, and each broken byte, escaped; quotes and
// backslashes too when the text is shown in quotes.
void AppendEscaped(std::string& shown, std::string_view text, std::size_t end, bool isQuoted) {
  for (std::size_t position = 0; position < end;) {
    char32_t code = 0;
    const std::size_t next = CharacterEnd(text, position, code);
    if (IsBroken(text, position, next, code)) {
      // Only the lead byte: what follows it is read again on its own.
      shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[position]));
      position += 1;
      continue;
    }
    switch (code) {
      case '\n': shown += "\\n"; break;
      case '\r': shown += "\\r"; break;
      case '\t': shown += "\\t"; break;
      default:
        if ((code == '"' || code == '\\') && isQuoted) {
          shown += '\\';
          shown += static_cast<char>(code);
        } else if (code < 0x80 && IsUnsafe(code)) {
          shown += fmt::format("\\x{:02x}", static_cast<unsigned>(code));
        } else if (IsUnsafe(code)) {
          shown += fmt::format("\\u{:04x}", static_cast<unsigned>(code));
        } else {
          shown.append(text.substr(position, next - position));
        }
    }
    position = next;
  }
}

}  // namespace

std::string OutsideText(std::string_view text, std::size_t maxBytes) {
  // The longest whole characters that fit in maxBytes.
  std::size_t kept = 0;
  bool isPlain = true;
  for (std::size_t position = 0; position < text.size();) {
    char32_t code = 0;
    const std::size_t end = CharacterEnd(text, position, code);
    if (end > maxBytes) break;
    if (IsUnsafe(code) || IsBroken(text, position, end, code)) isPlain = false;
    kept = position = end;
  }
  const bool isCut = kept < text.size();
  if (isPlain && !isCut) return std::string(text);

  std::string shown = "\"";
  AppendEscaped(shown, text, kept, true);
  shown += '"';
  if (isCut) shown += fmt::format("… ({} bytes in all)", text.size());
  return shown;
}

std::string WithoutControls(std::string_view text) {
  const bool isPrintableAscii =
      std::ranges::all_of(text, [](char byte) { return byte >= 0x20 && byte < 0x7F; });
  if (isPrintableAscii) return std::string(text);
  std::string shown;
  shown.reserve(text.size());
  AppendEscaped(shown, text, text.size(), false);
  return shown;
}

}  // namespace lookwell
