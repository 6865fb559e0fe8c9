#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <utility>

#include "engine/core/utf8.h"
#include "engine/host/host.h"

namespace lookwell {
namespace {

constexpr float kShrinkStep = 0.94f;
// Down to this share of its size a text rather shrinks than breaks inside a word.
constexpr float kWholeWordShare = 0.55f;
constexpr float kSmallestFontSize = 6;
constexpr char32_t kZeroWidthSpace = 0x200B;

// Chinese and Japanese, which put no spaces between words.
bool IsIdeographic(char32_t c) {
  return (c >= 0x3000 && c < 0xA000) || (c >= 0xFF00 && c < 0xFFA0);
}

// Closing punctuation, small kana, combining marks and Thai vowels stay with what they follow.
bool ClingsToPrevious(char32_t c) {
  constexpr std::u32string_view kClosers =
      U"!?.,:;)、。，．！？：；）」』ー…っゃゅょッャュョァィゥェォ";
  return kClosers.find(c) != kClosers.npos || (c >= 0x300 && c < 0x370) ||
         (c >= 0xE30 && c <= 0xE3A) || (c >= 0xE45 && c <= 0xE4E);
}

bool ClingsToNext(char32_t c) { return c == U'（' || c == U'「' || (c >= 0xE40 && c <= 0xE44); }

bool MayBreakBetween(char32_t before, char32_t after, bool insideWords) {
  if (after == ' ' || ClingsToPrevious(after) || ClingsToNext(before)) return false;
  return insideWords || before == ' ' || before == '-' || before == kZeroWidthSpace ||
         IsIdeographic(before) || IsIdeographic(after);
}

// The pieces of a paragraph between the places where a line may end.
std::vector<std::string> Pieces(std::string_view paragraph, bool insideWords) {
  std::vector<std::string> pieces(1);
  char32_t before = 0;
  for (std::size_t position = 0; position < paragraph.size();) {
    const std::size_t start = position;
    const char32_t c = NextCodePoint(paragraph, position);
    if (start > 0 && MayBreakBetween(before, c, insideWords)) pieces.emplace_back();
    if (c != kZeroWidthSpace) pieces.back() += paragraph.substr(start, position - start);
    before = c;
  }
  return pieces;
}

TextLayout::Line Measure(std::string text, const Font& font, float fontSize) {
  text.erase(text.find_last_not_of(' ') + 1);
  const float width = text.empty() ? 0 : Host::Current().fonts->Advance(font, text) * fontSize;
  return {std::move(text), width};
}

TextLayout BreakLines(const TextRequest& request, float fontSize) {
  const bool insideWords = fontSize < request.fontSize * kWholeWordShare;
  const std::string_view text = request.text;
  TextLayout layout{.fontSize = fontSize};
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line;
    for (const std::string& piece : Pieces(text.substr(start, end - start), insideWords)) {
      if (request.wraps && !line.empty() &&
          Measure(line + piece, request.font, fontSize).width > request.room.x) {
        layout.lines.push_back(Measure(std::exchange(line, {}), request.font, fontSize));
      }
      line += piece;
    }
    layout.lines.push_back(Measure(line, request.font, fontSize));
    start = end + 1;
  }
  return layout;
}

}  // namespace

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, lines.size() * fontSize * kLineHeightEms};
}

TextLayout LayOutText(const TextRequest& request) {
  for (float fontSize = request.fontSize;; fontSize *= kShrinkStep) {
    TextLayout layout = BreakLines(request, fontSize);
    const Vec2 size = layout.Size();
    if ((size.x <= request.room.x && size.y <= request.room.y) || fontSize <= kSmallestFontSize) {
      return layout;
    }
  }
}

}  // namespace lookwell
