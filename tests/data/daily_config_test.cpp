/*
 * Pins the date arithmetic behind the daily calendar and the choice among the shipped month files.
 * The clock is fixed at the end of May 2024, because stepping back from a 31st reaches months that
 * are shorter.
 */
#include <gtest/gtest.h>

#include "data/config/config_manager.h"
#include "data/daily/config.h"
#include "engine/time/clock.h"
#include "platform/preferences.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

TEST(DailyConfig, TodayIsTheTestDateOnlyInTestModeAndWhenThatIsADate) {
  TestDevice device;
  Clock::SetVirtual(DateTime(2024, 5, 31, 23, 30));
  Preferences::SetInt("SetDateOnClickM", 2);
  Preferences::SetInt("SetDateOnClickD", 14);
  EXPECT_EQ(Config::CurrentDate(), DateTime(2024, 5, 31));
  ConfigManager::SetIsTestContentMode(1);
  EXPECT_EQ(Config::CurrentDate(), DateTime(2024, 2, 14));
  // February has no 30th, so the real date is used again, without its time of day.
  Preferences::SetInt("SetDateOnClickD", 30);
  EXPECT_EQ(Config::CurrentDate(), DateTime(2024, 5, 31));
}

TEST(DailyConfig, CountsCalendarMonthsBack) {
  TestDevice device;
  Clock::SetVirtual(DateTime(2024, 5, 31, 12));
  EXPECT_EQ(Config::GetStartDate(12), DateTime(2023, 5, 31));
  // Three months before 31 May would be 31 February, which becomes the 29th in a leap year.
  EXPECT_EQ(Config::GetStartDate(3), DateTime(2024, 2, 29));
  // The smallest int has no positive counterpart, so negating it would overflow.
  EXPECT_NO_THROW(Config::GetStartDate(std::numeric_limits<int>::min()));

  // Both end months count: 5 means May 2023 to May 2024, 13 months; 0 acts as December, giving 6;
  // 2 gives February to May, 4. The last value stays set for the list of dates below.
  for (const auto& [startMonth, count] : {std::pair{5, 13}, {0, 6}, {2, 4}}) {
    Config::Calendar().StartMonth = startMonth;
    EXPECT_EQ(Config::DifferenceCurrentAndStartDate(), count);
  }
  EXPECT_EQ(Config::GetDatesBetweenCurrentAndStartDates(),
            (std::vector{DateTime(2024, 2, 29), DateTime(2024, 3, 31), DateTime(2024, 4, 30),
                         DateTime(2024, 5, 31)}));
}

TEST(DailyConfig, TheFirstReadableFileOfAShippedMonthWins) {
  TestDevice device;
  const auto month = [](int id) {
    return fmt::format(R"({{"bonus_level": {{"bonus_level_id": {}}}}})", id);
  };
  // "May" is no year and month and "{" is no JSON, so both are skipped. Of the two readable files
  // for 2024-5 the earlier is taken.
  Config::Instance()._builtInLevelsAssets = {
      {"May", month(1)}, {"2024-5", "{"}, {"2024-5", month(2)}, {"2024-5", month(3)}};
  ASSERT_EQ(Config::BuiltInLevels().size(), 1u);
  EXPECT_EQ(Config::BuiltInLevels().at({2024, 5}).bonus_level.bonus_level_id, 2);
}

}  // namespace
}  // namespace lookwell
