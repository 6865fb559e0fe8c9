/*
 * Pins down how OutsideText turns arbitrary bytes into one printable line. Ordinary text comes
 * back unchanged and unquoted, while one control character, line separator, direction mark or
 * malformed byte makes the whole text quoted and escaped. The second test covers the length limit,
 * both directly and through OutsideReply.
 */
#include "engine/core/outside_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lookwell {
namespace {

TEST(OutsideText, PlainTextStaysAndWhatCouldBreakOrReorderALineIsEscaped) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"content/mine/kitchen", "content/mine/kitchen"},
      {"Küche – 台所", "Küche – 台所"},
      {"", ""},
      {"content/mine/kitchen\nerror: forged\n\x1b[2J",
       R"("content/mine/kitchen\nerror: forged\n\x1b[2J")"},
      {"a\rb\tc\"d\\e\x7f", R"("a\rb\tc\"d\\e\x7f")"},
      {"next\xC2\x85line", R"("next\u0085line")"},
      {"one\xE2\x80\xA8two\xE2\x80\xA9three", R"("one\u2028two\u2029three")"},
      {"evil\xE2\x80\xAEtxt.exe \xE2\x81\xA6x\xE2\x80\x8F", R"("evil\u202etxt.exe \u2066x\u200f")"},
      {"broken \xFF\xE2\x80 end", R"("broken \xff\xe2\x80 end")"},
      {"real \xEF\xBF\xBD replacement", "real \xEF\xBF\xBD replacement"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(OutsideText(text), shown) << shown;
}

TEST(OutsideText, LongTextIsCutAtACharacterAndSaysItsWholeLength) {
  EXPECT_EQ(OutsideText("abcdef", 4), R"("abcd"… (6 bytes in all))");
  // "é" takes two bytes and does not fit after "abc".
  EXPECT_EQ(OutsideText("abcé", 4), R"("abc"… (5 bytes in all))");
  // 4 << 20 is 4194304 line breaks. Each escapes to two characters, hence the bound of twice
  // kShownReplyBytes, and the extra 40 leaves room for the quotes, the ellipsis and the note of
  // the whole length.
  const std::string forged(4 << 20, '\n');
  const std::string reply = OutsideReply(forged);
  EXPECT_LT(reply.size(), 2 * kShownReplyBytes + 40);
  EXPECT_EQ(reply.find('\n'), std::string::npos);
  EXPECT_NE(reply.find("(4194304 bytes in all)"), std::string::npos);
}

}  // namespace
}  // namespace lookwell
