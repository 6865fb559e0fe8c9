/*
 * Checks how bonus level records are read: JSON comes back out as the same text, an order can be
 * indexed past either end, and a zipped bundle yields a level only if its asset has the expected
 * type. The bundles are built in memory.
 */
#include <gtest/gtest.h>

#include "bonus/spare/bonus_level_data_parse.h"
#include "bonus/spare/bonus_level_records.h"
#include "platform/bundle/bundle_file.h"
#include "platform/parse_json.h"
#include "support/level_bundle.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

TEST(BonusLevelRecords, KeepTheirStoredForm) {
  const std::string text =
      R"({"bonusLevels":[{"levelId":4,"points":[{"id":1,"x":0.5,"y":-2.0}]}]})";
  EXPECT_EQ(BonusLevelCollection::FromJson(text).ToJson(), text);
  EXPECT_THROW(BonusLevelCollection::FromJson(R"({"bonusLevels":[{"points":[{"x":"a"}]}]})"),
               JsonError);
}

TEST(BonusLevelRecords, TheOrderWrapsAround) {
  const std::string text = R"({"order":[{"idLevel":7},{"idLevel":8},{"idLevel":9}]})";
  const auto model = ModelOrderBonusLevel::FromJson(text);
  EXPECT_EQ(model.ToJson(), text);
  // With three entries, index -1 lands on the last and index 3 on the first again. An empty order
  // has nothing to wrap around, so it answers null.
  EXPECT_EQ(model.GetItem(-1)->idLevel, 9);
  EXPECT_EQ(model.GetItem(3)->idLevel, 7);
  EXPECT_EQ(ModelOrderBonusLevel().GetItem(0), nullptr);
}

TEST(BonusLevelRecords, OnlyAnAssetOfTheirTypeIsParsed) {
  TestApplication app;
  const auto parse = [](std::string bytes) {
    return BonusLevelDataParse::ParseFrom(BundleFile::FromBytes(std::move(bytes)).get());
  };
  const auto level =
      parse(ZipBytes({{"p", "pixels"}, {"Bundle.asset", R"({"type": "BonusLevelDataParse",
      "background": "p", "items": [{"id": "key", "spriteLevel": "p", "spriteUi": "p"}]})"}}));
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Items().at(0).Id(), "key");
  EXPECT_FALSE(parse(LevelBundle("Level1")));
  // A zip without Bundle.asset and bytes that are no zip give no level rather than an exception.
  EXPECT_FALSE(parse(ZipBytes({{"p", "pixels"}})));
  EXPECT_FALSE(parse("no zip"));
}

}  // namespace
}  // namespace lookwell
