/*
 * Covers the daily progress from a change in memory to the two files it is saved in and back after
 * a restart. It also pins the range of stages, the conditions for a month's bonus level, and the
 * conversion of legacy files. Virtual time is set where the outcome depends on today.
 */
#include "data/daily/daily_challenge_data.h"

#include <gmock/gmock.h>

#include "data/daily/spare/tuple_converter.h"
#include "engine/time/clock.h"
#include "support/save_samples.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

using testing::HasSubstr;

DailyChallengeData& Daily() { return DailyChallengeData::Current(); }

TEST(DailyChallengeData, EveryChangeReachesBothFiles) {
  TestDevice device;
  const DateTime now(2026, 3, 14, 10, 0, 0, DateTimeKind::Local);
  Clock::SetVirtual(now);
  Daily().SetLastOpenTime();
  Daily().SetNeedShowWelcomePopup(false);
  Daily().SetDailyLevelProgress(2026, 3, 14, 1, true);
  // The game save embeds the daily file's text unchanged, so the two cannot differ in any value.
  EXPECT_THAT(device.Read("GameSave.json"), HasSubstr(device.Read("DailyChallenge/Save.json")));

  device.Restart();
  EXPECT_EQ(Daily().LastOpenTime(), now);
  EXPECT_FALSE(Daily().NeedShowWelcomePopup());
  EXPECT_TRUE(Daily().GetDailyLevel(now).IsStarted);

  // The next stage counts one more as completed, from 1 to 2, and is not started yet.
  Daily().SetDailyLevelProgress(DailyLevel(Daily().GetDailyLevel(now)).GetNextStage());
  EXPECT_EQ(Daily().GetDailyLevel(now).CompletedStages, 2);
  EXPECT_FALSE(Daily().GetDailyLevel(now).IsStarted);
}

TEST(DailyChallengeData, StagesStayInRangeAndOnlyPastDaysAreAvailable) {
  TestDevice device;
  Clock::SetVirtual(DateTime(2026, 3, 14, 23, 59, 0, DateTimeKind::Local));
  // Stages are held between 0 and 3, so 5 is stored as 3 and -1 as 0. For the same reason the next
  // stage after 3 is still 3.
  Daily().SetDailyLevelProgress(2026, 3, 1, 5);
  Daily().SetDailyLevelProgress(2026, 3, 2, -1);
  EXPECT_THAT(device.Read("DailyChallenge/Save.json"),
              testing::ContainsRegex(R"("CompletedStages":3.*"CompletedStages":0)"));
  EXPECT_EQ(DailyLevel(2026, 3, 1, 3).GetNextStage().ToString(), "[2026.3.1] Stage = 3");

  EXPECT_TRUE(Daily().GetDailyLevel(2025, 12, 31).AvailableDay);
  // At one minute to midnight today is available and tomorrow is not.
  EXPECT_TRUE(Daily().GetDailyLevel(2026, 3, 14).AvailableDay);
  EXPECT_FALSE(Daily().GetDailyLevel(2026, 3, 15).AvailableDay);
}

TEST(DailyChallengeData, TheBonusLevelNeedsEveryDayAndKeepsTheBestResult) {
  TestDevice device;
  // February 2024 has 29 days. The last one gets two stages instead of three, which is enough to
  // keep the bonus level closed.
  for (int day = 1; day <= 29; ++day) Daily().SetDailyLevelProgress(2024, 2, day, day < 29 ? 3 : 2);
  EXPECT_EQ(Daily().GetBonusLevel(2024, 2), (BonusLevelData{2024, 2, false, 0}));

  Daily().SetDailyLevelProgress(2024, 2, 29, 3);
  // The lower 7 after the 9 must not replace it.
  for (const int found : {5, 9, 7}) Daily().UpdateBonusLevelProgress(2024, 2, found);
  EXPECT_EQ(Daily().GetBonusLevel(2024, 2), (BonusLevelData{2024, 2, true, 9}));
}

TEST(DailyChallengeData, ALegacyFileIsConvertedOnce) {
  for (const auto& [age, bestResult] : {std::pair("current", 9), std::pair("older", 0)}) {
    TestDevice device;
    device.Write("DailyChallenge/Save.dat", SaveSample(std::string(age) + "/Save.dat"));
    // Merely asking for the data triggers the conversion and writes the new file.
    Daily();
    EXPECT_THAT(device.Read("GameSave.json"), HasSubstr(R"({"_year":2023,"_month":2,"_day":2})"));

    // With the legacy file gone, what is read after the restart can only come from the converted
    // save.
    Storage::Delete("DailyChallenge/Save.dat");
    device.Restart();
    EXPECT_EQ(Daily().LastOpenTime(), DateTime(2023, 5, 14, 9, 3, 27));
    EXPECT_EQ(Daily().GetDailyLevel(2023, 2, 1).CompletedStages, 2);
    EXPECT_TRUE(Daily().GetDailyLevel(2023, 2, 1).IsStarted);
    EXPECT_EQ(Daily().GetBonusLevel(2023, 1).MaxFoundDifferences, bestResult);
  }
}

TEST(TupleConverter, TakesTheFirstThreePieces) {
  // Parentheses and empty pieces are dropped, spaces are kept, and pieces after the third are
  // ignored. The second input has only two pieces, so it gives no value.
  EXPECT_THAT(TupleConverter::ConvertFrom("((2023,,1, 29,x))").value(),
              testing::ElementsAre("2023", "1", " 29"));
  EXPECT_FALSE(TupleConverter::ConvertFrom("(2023,1,)"));
}

}  // namespace
}  // namespace lookwell
