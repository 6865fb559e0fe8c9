#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <iterator>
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

// A word written in katakana is kept whole, like a word between spaces.
bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }

bool ClingsToNext(char32_t c) { return c == U'（' || c == U'「' || (c >= 0xE40 && c <= 0xE44); }

bool MayBreakBetween(char32_t before, char32_t after, bool insideWords) {
  if (after == ' ' || ClingsToPrevious(after) || ClingsToNext(before)) return false;
  if (insideWords) return true;
  if (IsKatakana(before) && IsKatakana(after)) return false;
  return before == ' ' || before == '-' || before == kZeroWidthSpace || IsIdeographic(before) ||
         IsIdeographic(after);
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

// Greedy: each line takes as many pieces as fit.
std::vector<TextLayout::Line> FillLines(const std::vector<std::string>& pieces,
                                        const TextRequest& request, float fontSize, float width) {
  std::vector<TextLayout::Line> lines;
  std::string line;
  for (const std::string& piece : pieces) {
    if (request.wraps && !line.empty() &&
        Measure(line + piece, request.font, fontSize).width > width) {
      lines.push_back(Measure(std::exchange(line, {}), request.font, fontSize));
    }
    line += piece;
  }
  lines.push_back(Measure(line, request.font, fontSize));
  return lines;
}

// A last line this much shorter than the widest one is a stub: a lone word, or the last two
// characters of a Japanese sentence.
constexpr float kStubShare = 1 / 3.f;

bool EndsInStub(const std::vector<TextLayout::Line>& lines) {
  if (lines.size() < 2) return false;
  float widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.width);
  return lines.back().width < widest * kStubShare;
}

// Narrows a paragraph that ends in a stub as far as it goes without needing another line.
std::vector<TextLayout::Line> Balance(const std::vector<std::string>& pieces,
                                      const TextRequest& request, float fontSize,
                                      std::vector<TextLayout::Line> lines) {
  if (!EndsInStub(lines)) return lines;
  float low = 0;
  float high = request.room.x;
  while (high - low > 1) {
    const float middle = (low + high) / 2;
    auto narrower = FillLines(pieces, request, fontSize, middle);
    if (narrower.size() > lines.size()) {
      low = middle;
    } else {
      high = middle;
      lines = std::move(narrower);
    }
  }
  return lines;
}

TextLayout BreakLines(const TextRequest& request, float fontSize, bool balanced) {
  const bool insideWords = fontSize < request.fontSize * kWholeWordShare;
  const std::string_view text = request.text;
  TextLayout layout{.fontSize = fontSize};
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const auto pieces = Pieces(text.substr(start, end - start), insideWords);
    auto lines = FillLines(pieces, request, fontSize, request.room.x);
    if (balanced) lines = Balance(pieces, request, fontSize, std::move(lines));
    std::ranges::move(lines, std::back_inserter(layout.lines));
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
    const Vec2 size = BreakLines(request, fontSize, /*balanced=*/false).Size();
    if ((size.x <= request.room.x && size.y <= request.room.y) || fontSize <= kSmallestFontSize) {
      // Narrower lines of the same number fit as well.
      return BreakLines(request, fontSize, /*balanced=*/true);
    }
  }
}

}  // namespace lookwell
