#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/utf8.h"
#include "engine/host/host.h"

namespace lookwell {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestFontSize = 6;
constexpr char32_t kZeroWidthSpace = 0x200B;

// A word written in katakana is kept whole, like a word between spaces.
bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }

std::vector<std::size_t> AfterSpaces(std::string_view paragraph) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 1; at < paragraph.size(); ++at) {
    if (paragraph[at - 1] == ' ' && paragraph[at] != ' ') starts.push_back(at);
  }
  return starts;
}

std::vector<std::size_t> LineStarts(std::string_view paragraph) {
  const auto& breaker = Host::Current().lineBreaks;
  return breaker ? breaker->LineStarts(paragraph) : AfterSpaces(paragraph);
}

char32_t CodePointAt(std::string_view text, std::size_t at) { return NextCodePoint(text, at); }

char32_t CodePointBefore(std::string_view text, std::size_t at) {
  std::size_t start = at - 1;
  while (start > 0 && (text[start] & 0xC0) == 0x80) --start;
  return NextCodePoint(text, start);
}

TextLayout::Line Measure(std::string text, const Font& font, float fontSize) {
  text.erase(text.find_last_not_of(' ') + 1);
  const float width = text.empty() ? 0 : Host::Current().fonts->Advance(font, text) * fontSize;
  return {std::move(text), width};
}

// The pieces from one place where a line may end after a space to the next. The translations put
// spaces between phrases even in scripts that need none between words, and a line keeps a phrase
// whole whenever it can.
using Phrase = std::vector<std::string>;
using Paragraph = std::vector<Phrase>;

std::string Joined(const Phrase& phrase) {
  std::string whole;
  for (const std::string& piece : phrase) whole += piece;
  return whole;
}

float PhraseWidth(const Phrase& phrase, const Font& font, float fontSize) {
  return Measure(Joined(phrase), font, fontSize).width;
}

// Greedy: each line takes as many phrases as fit, and a phrase wider than a line as many of its
// pieces.
std::vector<TextLayout::Line> FillLines(const Paragraph& phrases, const TextRequest& request,
                                        float fontSize, float width) {
  std::vector<TextLayout::Line> lines;
  std::string line;
  const auto add = [&](const std::string& part) {
    if (request.wraps && !line.empty() &&
        Measure(line + part, request.font, fontSize).width > width) {
      lines.push_back(Measure(std::exchange(line, {}), request.font, fontSize));
    }
    line += part;
  };
  for (const Phrase& phrase : phrases) {
    if (!request.wraps || PhraseWidth(phrase, request.font, fontSize) <= width) {
      add(Joined(phrase));
    } else {
      std::ranges::for_each(phrase, add);
    }
  }
  lines.push_back(Measure(line, request.font, fontSize));
  return lines;
}

// A last line this much shorter than the widest one is a stub: a lone word, or the last two
// characters of a Japanese sentence.
constexpr float kStubShare = 0.4f;

bool EndsInStub(const std::vector<TextLayout::Line>& lines) {
  if (lines.size() < 2) return false;
  float widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.width);
  return lines.back().width < widest * kStubShare;
}

// Narrows a paragraph that ends in a stub as far as it goes without needing another line.
// A phrase that the room holds whole stays whole.
std::vector<TextLayout::Line> Balance(const Paragraph& phrases, const TextRequest& request,
                                      float fontSize, std::vector<TextLayout::Line> lines) {
  if (!EndsInStub(lines)) return lines;
  float widestWhole = 0;
  for (const Phrase& phrase : phrases) {
    const float width = PhraseWidth(phrase, request.font, fontSize);
    if (width <= request.room.x) widestWhole = std::max(widestWhole, width);
  }
  float low = 0;
  float high = request.room.x;
  while (high - low > 1) {
    const float middle = (low + high) / 2;
    auto narrower = FillLines(phrases, request, fontSize, middle);
    if (middle < widestWhole || narrower.size() > lines.size()) {
      low = middle;
    } else {
      high = middle;
      lines = std::move(narrower);
    }
  }
  return lines;
}

bool EndsSentence(std::string_view piece) {
  return piece.ends_with("。") || piece.ends_with("！") || piece.ends_with("？");
}

// A paragraph without spaces, with each of its sentences as a phrase.
Paragraph Sentences(const Phrase& pieces) {
  Paragraph sentences(1);
  for (const std::string& piece : pieces) {
    sentences.back().push_back(piece);
    if (EndsSentence(piece)) sentences.emplace_back();
  }
  if (sentences.back().empty()) sentences.pop_back();
  return sentences;
}

Paragraph Phrases(const std::vector<std::string>& pieces) {
  Paragraph phrases(1);
  for (const std::string& piece : pieces) {
    phrases.back().push_back(piece);
    if (piece.ends_with(' ')) phrases.emplace_back();
  }
  if (phrases.back().empty()) phrases.pop_back();
  return phrases;
}

std::vector<Paragraph> Paragraphs(std::string_view text) {
  std::vector<Paragraph> paragraphs;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    paragraphs.push_back(Phrases(LinePieces(text.substr(start, end - start))));
    start = end + 1;
  }
  return paragraphs;
}

TextLayout BreakLines(const std::vector<Paragraph>& paragraphs, const TextRequest& request,
                      float fontSize, bool balanced) {
  TextLayout layout{.fontSize = fontSize};
  for (const Paragraph& phrases : paragraphs) {
    auto lines = FillLines(phrases, request, fontSize, request.room.x);
    const Paragraph* chosen = &phrases;
    // Without spaces, a line that ends with a sentence beats one that ends inside a word, as long
    // as the text takes no more lines for it.
    Paragraph sentences;
    if (request.wraps && phrases.size() == 1) sentences = Sentences(phrases.front());
    if (sentences.size() > 1) {
      auto bySentence = FillLines(sentences, request, fontSize, request.room.x);
      if (bySentence.size() == lines.size()) {
        lines = std::move(bySentence);
        chosen = &sentences;
      }
    }
    if (balanced) lines = Balance(*chosen, request, fontSize, std::move(lines));
    std::ranges::move(lines, std::back_inserter(layout.lines));
  }
  return layout;
}

}  // namespace

std::vector<std::string> LinePieces(std::string_view paragraph) {
  std::vector<std::string> pieces(1);
  const auto add = [&](std::string_view part) {
    for (std::size_t position = 0; position < part.size();) {
      const std::size_t start = position;
      if (NextCodePoint(part, position) != kZeroWidthSpace) {
        pieces.back() += part.substr(start, position - start);
      }
    }
  };
  std::size_t start = 0;
  for (const std::size_t at : LineStarts(paragraph)) {
    if (IsKatakana(CodePointBefore(paragraph, at)) && IsKatakana(CodePointAt(paragraph, at))) {
      continue;
    }
    add(paragraph.substr(start, at - start));
    pieces.emplace_back();
    start = at;
  }
  add(paragraph.substr(start));
  return pieces;
}

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, lines.size() * fontSize * kLineHeightEms};
}

TextLayout LayOutText(const TextRequest& request) {
  const auto paragraphs = Paragraphs(request.text);
  for (float fontSize = request.fontSize;; fontSize *= kShrinkStep) {
    const Vec2 size = BreakLines(paragraphs, request, fontSize, /*balanced=*/false).Size();
    if ((size.x <= request.room.x && size.y <= request.room.y) || fontSize <= kSmallestFontSize) {
      // Narrower lines of the same number fit as well.
      return BreakLines(paragraphs, request, fontSize, /*balanced=*/true);
    }
  }
}

}  // namespace lookwell
