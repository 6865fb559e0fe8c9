#include <gmock/gmock.h>

#include "desktop/drawing/unicode_line_breaker.h"
#include "engine/application.h"
#include "engine/graphics/screen.h"
#include "support/layout_cases.h"
#include "support/test_host.h"

namespace lookwell {
namespace {

TEST(LineBreaking, EveryScriptWrapsBetweenWordsAndOnlyAWordTooWideShrinks) {
  const LayoutCase cases[] = {
      {"鍵を見つけて。次へ", {60, 100}, {"鍵を見つけ", "て。次へ"}, false},
      // No line is left with the last two characters of a sentence.
      {"1か月分をすべてクリアすると、ボーナスレベルが開きます。",
       {160, 100},
       {"1か月分をすべてクリアすると、", "ボーナスレベルが開きます。"},
       false},
      {"時間内に同じものを15個見つけよう。",
       {160, 100},
       {"時間内に同じものを", "15個見つけよう。"},
       false},
      // A line ends with a sentence rather than inside a word when that takes no more lines.
      {"レベルを読み込めませんでした。接続を確認して再度お試しください。",
       {170, 100},
       {"レベルを読み込めませんでした。", "接続を確認して再度お試しください。"},
       false},
      {"見つけた！次はどれ？", {70, 100}, {"見つけた！", "次はどれ？"}, false},
      // Thai puts no spaces between its words.
      {"ต่อภาพวันละหนึ่งภาพ", {100, 100}, {"ต่อภาพวัน", "ละหนึ่งภาพ"}, false},
      // Where the translation puts spaces between phrases, a line ends at one of them, and breaks
      // inside a phrase only when the phrase is longer than the line.
      {"โปรดอ่านและยอมรับ ข้อกำหนดการใช้งาน และนโยบายความเป็นส่วนตัว",
       {330, 100},
       {"โปรดอ่านและยอมรับ", "ข้อกำหนดการใช้งาน", "และนโยบายความเป็นส่วนตัว"},
       false},
      {"โปรดอ่านและยอมรับ ข้อกำหนดการใช้งาน และนโยบายความเป็นส่วนตัว",
       {200, 200},
       {"โปรดอ่านและยอมรับ", "ข้อกำหนดการใช้งาน", "และนโยบายความเป็น", "ส่วนตัว"},
       false},
      {"설정에서 소리를 끌", {70, 100}, {"설정에서", "소리를 끌"}, false},
      {"Einstellungen-Menü", {100, 100}, {"Einstellungen-", "Menü"}, true},
  };
  Application application(Host{.resourceFolder = LOOKWELL_RESOURCES_DIR,
                               .fonts = std::make_shared<HalfEmFont>(),
                               .lineBreaks = std::make_shared<UnicodeLineBreaker>("en_US")},
                          Screen::kReferenceCanvas);
  ExpectLayouts(cases);
}

}  // namespace
}  // namespace lookwell
