/*
 * Checks the binary and JSON forms of a save against stored samples, literal text and each other.
 * A payload is read from bytes or JSON into a GameSave, and SaveFormat writes it out again, so a
 * loss on either path shows as unequal output. Local times are written with the zone's offset, so
 * the tests whose expected text holds an offset first put the process in a fixed zone. The last
 * test exercises the date parser and formatter without a save around them.
 */
#include "data/save/format/save_format.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/save/format/iso_date_time.h"
#include "data/save/game_save.h"
#include "support/save_samples.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

// Puts the process in central Europe for a while.
class TimeZone {
 public:
  // The old value is copied into a string before setenv, because the pointer from getenv may not
  // outlive a change to the variable. tzset makes the C library take up the new zone.
  TimeZone() {
    if (const char* zone = std::getenv("TZ")) previous = zone;
    // POSIX counts offsets westward, so CET-1 is one hour ahead of UTC. Summer time runs from the
    // last Sunday of March to the last Sunday of October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~TimeZone() {
    // A variable that was unset is unset again, since an empty TZ is not the same as none.
    previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ was not set at all.
  std::optional<std::string> previous;
};

TEST(SaveFormat, WritesTheCloudPayloadByteForByteAsARealSerializerDoes) {
  const std::string sample = SaveSample("current/cloud.dat");
  EXPECT_EQ(SaveFormat::ToBinary(GameSave::FromByteArray(sample)), sample);
}

TEST(SaveFormat, TheJsonFormHoldsAllButTheLegacyDictionaries) {
  const TimeZone zone;
  // The ordered JSON type keeps members in file order, so dump() can be compared as text.
  Json expected = Json::parse(SaveSample("current/cloud.holds.json"));
  Json& daily = expected["GameData"]["remoteDailyChallengeData"];
  daily.erase("Days");
  daily.erase("BonusLevels");
  // May falls in summer time, hence the offset of two hours.
  daily["LastOpenTime"] = "2023-05-14T09:03:27+02:00";

  const std::string sample = SaveSample("current/cloud.dat");
  EXPECT_EQ(SaveFormat::ToJson(GameSave::FromByteArray(sample)), expected.dump());
  // Even without the two erased members, JSON leads back to the very same binary payload.
  EXPECT_EQ(SaveFormat::ToBinary(GameSave::FromJson(expected.dump()).value()), sample);
}

TEST(SaveFormat, DecadesOfProgressSurviveBothForms) {
  GameSave payload;
  // Both names share one model, so days pushed through the local pointer land in the payload.
  auto daily = payload.GameData->remoteDailyChallengeData = std::make_shared<DailyChallengeModel>();
  auto& zoomIt = payload.GameData->zoomItLevelsProgress.emplace();
  // Thirty years make 10958 days and 360 months of 75 flags each.
  for (DateTime day(2000, 1, 1); day.Year() < 2030; day = day.AddDays(1)) {
    daily->NewDays.push_back({{day.Year(), day.Month(), day.Day()}, {day.Day() % 4, true}});
    if (day.Day() == 1) zoomIt.push_back({Month{day.Year(), day.Month()}, std::vector(75, true)});
  }
  const std::string json = SaveFormat::ToJson(payload);
  const std::string binary = SaveFormat::ToBinary(GameSave::FromJson(json).value());
  // Compared inside EXPECT_TRUE so that a failure does not print both huge strings.
  EXPECT_TRUE(SaveFormat::ToJson(GameSave::FromByteArray(binary)) == json);
}

// Held to the bytes that an earlier writer gave, so that no change to the writer changes a file.
TEST(SaveFormat, AYearOfDailyProgressIsWrittenByteForByteAsBefore) {
  const TimeZone zone;
  auto daily = std::make_shared<DailyChallengeModel>(DailyChallengeModel{
      .NeedShowWelcomePopup = false,
      .NeedAutoStartLevel = false,
      .LastOpenTime =
          DateTime(DateTime(2026, 3, 14, 10, 0, 4).Ticks() + 666'667, DateTimeKind::Local),
      .NewBonusLevels = {{{2025, 7}, {12}}, {{2026, 1}, {75}}}});
  // Runs from 14 March 2025 through 13 March 2026, which is 365 days.
  for (DateTime day(2025, 3, 14); day < DateTime(2026, 3, 14); day = day.AddDays(1)) {
    // Read before the push, so the first day is number 0. Day number 5 gets 5 % 4 = 1 and true.
    const int number = static_cast<int>(daily->NewDays.size());
    daily->NewDays.push_back({{day.Year(), day.Month(), day.Day()}, {number % 4, number % 5 == 0}});
  }
  const GameSaveModel model{
      .LevelNumber = 37,
      .IsMusic = false,
      .BonusHintCount = 4,
      .FoundedHiddenItems = 321,
      .zoomItLevelsProgress = {{{Month{2026, 1}, {true, false, true}}, {std::nullopt, {}}}},
      .remoteDailyChallengeData = daily};

  const std::string expected = SaveSample("year/GameSave.json");
  EXPECT_TRUE(SaveFormat::ToJson(model) == expected);
  // The daily model written by itself must equal its nested form, which is the last member of the
  // save.
  EXPECT_TRUE(
      expected.ends_with(R"("remoteDailyChallengeData":)" + SaveFormat::ToJson(*daily) + "}"));
}

TEST(SaveFormat, MissingNullAndUnknownMembersAreHarmless) {
  GameSaveModel model;
  // A null list reads as empty, a null element is dropped, and unknown members are skipped
  // whatever their type.
  ASSERT_TRUE(SaveFormat::FromJson(
      R"({"BonusHintCount":4,"Extra":[1],"zoomItLevelsProgress":[null,{"foundedItems":null}],
          "remoteDailyChallengeData":{"NewDays":null,"Days":7}})",
      model));
  EXPECT_EQ(SaveFormat::ToJson(model),
            R"({"LevelNumber":1,"IsSounds":true,"IsMusic":true,"BonusFreezeCount":0,)"
            R"("BonusHintCount":4,"IsVibro":true,"FoundedHiddenItems":0,)"
            R"("zoomItLevelsProgress":[{"zoomItData":null,"foundedItems":[]}],)"
            R"("remoteDailyChallengeData":{"NeedShowWelcomePopup":true,)"
            R"("NeedShowBonusWelcomePopup":true,"NeedShowFirstBonusWelcomePopup":false,)"
            R"("NeedShowAdPopup":true,"NeedAutoStartLevel":true,)"
            R"("LastOpenTime":"0001-01-01T00:00:00","NewDays":[],"NewBonusLevels":[]}})");
}

TEST(SaveFormat, RefusesMistypedJsonAndLeavesTheModelAlone) {
  // 4294967297 is 2^32 + 1, which would pass as level 1 if it were cut to 32 bits.
  for (const char* member :
       {R"("LevelNumber":"x")", R"("LevelNumber":null)", R"("LevelNumber":1.5)",
        R"("LevelNumber":4294967297)", R"("IsMusic":[])", R"("zoomItLevelsProgress":{})",
        R"("zoomItLevelsProgress":[3])", R"("zoomItLevelsProgress":[{"foundedItems":[null]}])",
        R"("remoteDailyChallengeData":{"LastOpenTime":"2023-02-30T00:00:00"})"}) {
    GameSaveModel model;
    // IsSounds comes before the bad member, so a reader that filled the model as it went would
    // leave it false.
    EXPECT_ANY_THROW(
        SaveFormat::FromJson(std::string(R"({"IsSounds":false,)") + member + "}", model))
        << member;
    EXPECT_TRUE(model.IsSounds);
  }
}

TEST(SaveFormat, WhatIsNoPayloadCountsAsANewPlayer) {
  for (const std::string& bytes :
       {std::string(), std::string("not a save"), SaveSample("current/game.dat")}) {
    EXPECT_EQ(GameSave::FromByteArray(bytes).LevelNumber(), 1);
  }
  // A payload with null GameData reads as level 0, which tells it apart from unreadable bytes at
  // level 1.
  EXPECT_EQ(GameSave::FromByteArray(SaveFormat::ToBinary({nullptr})).LevelNumber(), 0);
}

TEST(IsoDateTime, ReadsAnyOffsetAndWritesTheLocalOne) {
  const TimeZone zone;
  // 20:00 at -03:30 is 23:30 UTC and so 00:30 the next day here. Times that an offset pushes past
  // either end of the calendar are held at that end, and the earliest one is written without an
  // offset.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-01-05T23:30:00.1200000+01:00", "2026-01-05T23:30:00.12+01:00"},
      {"2026-07-05T23:30:00Z", "2026-07-06T01:30:00+02:00"},
      {"2026-01-05T20:00:00-03:30", "2026-01-06T00:30:00+01:00"},
      {"2026-01-05", "2026-01-05T00:00:00+01:00"},
      {"0001-01-01T00:00:00+14:00", "0001-01-01T00:00:00"},
      {"9999-12-31T23:00:00-12:00", "9999-12-31T23:59:59+01:00"},
      {"2026-01-05T24:00:00", "refused"},
      {"2026-01-05T10:00:00 sharp", "refused"},
      {"", "refused"},
  };
  for (const auto& [text, expected] : cases) {
    const auto time = ParseIsoDateTime(text);
    EXPECT_EQ(time ? FormatIsoDateTime(*time) : "refused", expected);
  }
}

}  // namespace
}  // namespace lookwell
