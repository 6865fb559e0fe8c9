/*
 * Checks how a month of daily levels reaches the level manager, from the local store or from files
 * on the device, and what its lookups give when data is absent. Downloads finish only while the
 * device runs frames or seconds, so a test first asks, then lets time pass, then looks. The
 * device's date, 14 March 2026, decides which month is the current one.
 */
#include <gmock/gmock.h>

#include "content/daily/level_manager.h"
#include "content/load_ab_controller.h"
#include "data/daily/bonus_level_data.h"
#include "data/daily/daily_level.h"
#include "services/online_device.h"

namespace lookwell {
namespace {

using testing::ElementsAre;

// Days are found by position, not by id or date. After a full first day come a day with a large
// variant, one whose variant is null, one without levels and one that is null itself.
constexpr const char* kMonth = R"({"bonus_level": {"bonus_level_id": 7}, "challenges": [
    {"id": 1, "date": "first", "levels": [
        {"challenge_level_1": "a", "challenge_level_2": "b", "challenge_level_3": "c"}]},
    {"levels": [{"challenge_level_1": "a", "challenge_level_1_30": "large"}]},
    {"levels": [{"challenge_level_1": "a", "challenge_level_1_30": null}]},
    {"levels": []},
    null]})";

TEST(MonthContent, StartUpBringsTheCurrentMonthAndItsStageKeys) {
  OnlineDevice device;
  device.Put("Android/daily/2026-3.json", kMonth);
  auto& months = LevelManager::Current();
  LoadAbController::Instance().DownloadDailyLevelsJson();
  EXPECT_FALSE(months.FindMonth(2026, 3)->IsLoaded());
  // A month that is known but not yet loaded gives 1, a loaded one its own id, and an unknown one,
  // as at the end of this test, 0.
  EXPECT_EQ(months.GetBonusLevel({2026, 3}), 1);
  device.RunFrames(3);
  EXPECT_TRUE(months.LastSuccessDownloaded());
  EXPECT_EQ(months.GetBonusLevel({2026, 3}), 7);
  EXPECT_EQ(device.Read("DailyChallenge/MonthConfigs/2026-3.json"), kMonth);

  const std::tuple<int, int, std::string> cases[] = {
      {1, 1, "a"}, {1, 2, "b"}, {1, 3, "c"}, {2, 1, "large"}, {2, 3, "large"},
      {3, 1, "a"}, {3, 2, ""},  {4, 1, ""},  {5, 1, ""},      {31, 1, ""}};
  for (const auto& [day, stage, name] : cases) {
    EXPECT_EQ(months.GetLevelStageUrl({2026, 3, day, stage}), "Android/daily/" + name);
  }
  EXPECT_EQ(months.GetLevelDate({2026, 3, 1, 1}), "first");
  // The fifth entry is null and has no date, so the answer is today's date at midnight, not the
  // fifth of March.
  EXPECT_EQ(months.GetLevelDate({2026, 3, 5, 1}), "03/14/2026 00:00:00");
  EXPECT_EQ(months.GetLevelStageNumber({2026, 3, 1, 2}), 2);

  EXPECT_EQ(months.GetLevelStageUrl({2026, 2, 1, 1}), "Android/daily/");
  EXPECT_EQ(months.GetLevelStageNumber({2026, 2, 1, 2}), -1);
  EXPECT_EQ(months.GetBonusLevel({2026, 2}), 0);
}

TEST(MonthContent, APagedMonthIsRetriedUntilItArrivesAndNeverAskedForAgain) {
  OnlineDevice device;
  Device::Current().kind = DeviceKind::Ios;
  device.Put("IOS/daily/2026-3.json", kMonth);
  device.Put("IOS/daily/2026-2.json", R"({"challenges": 5})");
  auto& months = LevelManager::Current();
  LoadAbController::FetchDailyLevels();
  device.RunFrames(3);

  std::vector<bool> heard;
  // The callback hears of each attempt, not just the last. The file parses but its challenges are
  // no list, which counts as a failure; the good file put after 4.5 seconds is picked up within
  // the next second.
  months.StartMonthConfigLoad(DateTime(2026, 2, 9), [&](bool ok) { heard.push_back(ok); });
  device.RunSeconds(4.5);
  EXPECT_FALSE(months.LastSuccessDownloaded());
  device.Put("IOS/daily/2026-2.json", kMonth);
  device.RunSeconds(1);
  EXPECT_TRUE(months.LastSuccessDownloaded());
  EXPECT_THAT(heard, ElementsAre(false, false, true));

  // Empties the record, so that the check below sees only what is asked for from here on.
  device.TakeRequestedKeys();
  months.StartMonthConfigLoad(DateTime(2026, 2, 1));
  LoadAbController::FetchDailyLevels();
  device.RunSeconds(20);
  EXPECT_THAT(device.TakeRequestedKeys(), testing::IsEmpty());
}

TEST(MonthContent, AMonthOnTheDeviceIsLoadedBeforeAnyDownload) {
  OnlineDevice device;
  device.Write("DailyChallenge/MonthConfigs/2026-1.json", kMonth);
  device.Write("DailyChallenge/2026-1.json", "unreadable");
  device.Write("DailyChallenge/MonthConfigs/2026-2.json", kMonth);
  device.Write("DailyChallenge/2026-2.json", R"({"bonus_level": {"bonus_level_id": 9}})");
  auto& months = LevelManager::Current();
  months.StartMonthConfigLoad(DateTime(2026, 1, 1));
  months.StartMonthConfigLoad(DateTime(2026, 2, 1));
  // No frame has run, so the files are read within the call itself. For January the unreadable
  // file gives way to the one in MonthConfigs; for February both can be read and the one outside
  // that folder wins.
  EXPECT_EQ(months.GetBonusLevel({2026, 1}), 7);
  EXPECT_EQ(months.GetBonusLevel({2026, 2}), 9);
}

TEST(MonthContent, TheCalendarStartsWhereTheRemoteValuesSay) {
  OnlineDevice device;
  LoadAbController::Instance().SetDailyParametersFromConfig();
  EXPECT_EQ(Config::StartDate(), DateTime(2025, 3, 1));
  // March 2025 to March 2026 is twelve months apart, and thirteen when both ends count.
  EXPECT_EQ(Config::DifferenceCurrentAndStartDate(), 13);
  EXPECT_EQ(device.LogCount("START MONTH: March"), 1);
}

}  // namespace
}  // namespace lookwell
