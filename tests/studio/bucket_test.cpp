/*
 * Checks the objects that the studio makes for bucket keys, and the files that it writes from
 * them. MakeObject turns a key into bytes or nothing, HasObject has to agree with it, and
 * BucketKeys lists keys for a span of months. The later tests write into a folder of their own
 * through Publish or WriteResources and read the results back, partly comparing them with what
 * MakeObject gives for the same content.
 */
#include "studio/bucket.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "studio/catalogue.h"
#include "studio/drawing/emoji_font.h"
#include "studio/opened_bundle.h"
#include "studio/publish.h"
#include "studio/resources.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Throws when the key has no object or its bytes are no JSON, which fails the calling test.
nlohmann::ordered_json JsonOf(std::string_view key) {
  return nlohmann::ordered_json::parse(MakeObject(key).value());
}

TEST(Bucket, CatalogueOpensWithTheBuiltInKeysAndThenAlternatesThemes) {
  const auto levels = JsonOf("Android/order.json").at("levels");
  std::vector<std::string> keys;
  for (const auto& level : levels) keys.push_back(level.at("path"));
  ASSERT_EQ(keys.size(), 120u);
  EXPECT_THAT(std::vector(keys.begin(), keys.begin() + 11),
              testing::ElementsAre(
                  "content/hamsters/hamsters_1", "content/beach/beach_24", "content/beach/beach_6",
                  "content/beach/beach_7", "content/bedroom/bedroom_21", "content/cafe/cafe_12",
                  "content/dance/dance_16", "content/dogs/dogs_2", "content/easter/easter_11",
                  "content/faces/faces_25", "content/other/other_52"));
  EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size());
  // Starts at the first key after the eleven fixed ones and compares it with the last of those.
  // The fixed ones are exempt, as three beach levels stand in a row there.
  for (size_t i = 11; i < keys.size(); ++i) {
    EXPECT_NE(NormalRecipe(keys[i]).value().theme, NormalRecipe(keys[i - 1]).value().theme) << i;
  }
  EXPECT_EQ(JsonOf("Android/TestOrder/order.json").at("levels"), levels);
}

TEST(Bucket, MonthFileNamesThreePlacesForEachDay) {
  // 2024 is a leap year; 2100 is not, as a century that 400 does not divide.
  for (const auto& [month, days] : {std::pair{"2024-2", 29u}, {"2100-2", 28u}, {"2026-12", 31u}}) {
    const auto content = JsonOf(std::string("IOS/daily/") + month + ".json");
    EXPECT_GT(content.at("bonus_level").at("bonus_level_id"), 0);
    ASSERT_EQ(content.at("challenges").size(), days);
    for (const auto& day : content.at("challenges")) {
      std::set<const Theme*> themes;
      for (const char* stage : {"challenge_level_1", "challenge_level_2", "challenge_level_3"}) {
        // Themes are compared by address, so three entries in the set mean three different themes
        // for the day.
        themes.insert(
            DailyRecipe("daily/" + day.at("levels").at(0).value(stage, "")).value().theme);
      }
      EXPECT_EQ(themes.size(), 3u);
    }
  }
  // Index 4 is the fifth day. Dates inside the file are padded with zeros, while the month in its
  // key is not.
  EXPECT_EQ(JsonOf("Android/daily/2026-3.json")["challenges"][4]["date"], "2026-03-05");
}

TEST(Bucket, KeysThatNameNothingHaveNoObject) {
  // Among these are a theme that does not exist, a level filed under another theme, a number too
  // large for 32 bits and 29 February of a common year. Padded numbers such as beach_01 or 2026-03
  // are refused as well, so an object does not answer to a second spelling.
  for (const char* key : {"",
                          "Android/",
                          "order.json",
                          "Android/default",
                          "Android/daily/",
                          "Android/content/moon/moon_1",
                          "Android/content/beach/cafe_1",
                          "Android/content/beach/beach_",
                          "Android/content/beach/beach_01",
                          "Android/content/beach/beach_-1",
                          "Android/content/beach/beach_99999999999",
                          "Android/content/beach/beach_1/..",
                          "Android/daily/2026-13.json",
                          "Android/daily/2026-03.json",
                          "Android/daily/2026-2/29_1",
                          "Android/daily/2026-2/0_1",
                          "Android/daily/2026-2/1_4",
                          "Android/daily/2026-2/1_300",
                          "Android/bonus/2026_0",
                          "Android/bonus/2026_1_74",
                          "Android/bonus/2026"}) {
    EXPECT_FALSE(HasObject(key)) << key;
    EXPECT_FALSE(MakeObject(key)) << key;
  }
}

TEST(Bucket, ListsOnlyKeysThatItHas) {
  // The span crosses a year and includes both ends: the third stage of 31 January 2027 must be
  // listed.
  const std::vector<std::string> keys = BucketKeys({2026, 12}, {2027, 1});
  EXPECT_THAT(keys, testing::Each(testing::Truly(HasObject)));
  EXPECT_THAT(keys, testing::IsSupersetOf({"Android/order.json", "Android/content/dogs/dogs_2",
                                           "Android/daily/2027-1/31_3", "Android/bonus/2026_12",
                                           "IOS/bonus/2027_1_75", "IOS/daily/2026-12.json"}));
}

TEST(EmojiFont, MissingFontNamesItsPackage) {
  EXPECT_THAT([] { EmojiFont("/no/such/font.ttf"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("fonts-noto-color-emoji")));
}

class Output : public testing::Test {
 protected:
  // Tests in one process share the folder name, so removing it lets the next one start empty.
  ~Output() override { std::filesystem::remove_all(folder); }

  // A file that is absent reads as an empty string, so it shows up in the caller's comparison and
  // not as an error here.
  std::string Read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(folder / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

  // The process id keeps test processes that run side by side out of each other's files.
  const std::filesystem::path folder =
      testing::TempDir() + "lookwell-studio-" + std::to_string(getpid());
};

using PublishThreads = Output;

TEST_F(PublishThreads, WritesTheSameBytesAsTheStoreServes) {
  const std::vector<std::string> keys{"Android/content/cafe/cafe_1", "Android/content/cafe/cafe_2",
                                      "Android/daily/2026-3/14_1", "Android/order.json"};
  std::vector<size_t> progress;
  // The vector has no lock, so this relies on progress calls that do not overlap. They come once
  // for each file, with the number written so far.
  Publish(keys, folder, [&](size_t written) { progress.push_back(written); });
  EXPECT_THAT(progress, testing::ElementsAre(1, 2, 3, 4));
  // Makes each object a second time, so it also holds that a key gives the same bytes on every
  // making. Comparing inside EXPECT_TRUE keeps binary data out of the failure message.
  for (const std::string& key : keys) EXPECT_TRUE(Read(key) == MakeObject(key)) << key;
  EXPECT_TRUE(Unzip(Read(keys[0])).at("background.jpg") !=
              Unzip(Read(keys[1])).at("background.jpg"));
}

TEST_F(PublishThreads, ReportsAFileThatCannotBeWritten) {
  // A folder in the file's place makes the write fail whatever rights the user has.
  std::filesystem::create_directories(folder / "Android/order.json");
  EXPECT_THAT([&] { Publish({"Android/order.json"}, folder, [](size_t) {}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("order.json")));
}

TEST_F(Output, ResourcesAreWhatTheGameExpects) {
  WriteResources(folder);

  const std::string builtIn = Read("levels/3.zip");
  EXPECT_EQ(OpenedBundle::Of(builtIn).name, "Level3");
  // The third built-in level shows the same picture as the third key of the catalogue, beach_6.
  EXPECT_TRUE(Unzip(builtIn).at("background.jpg") ==
              Unzip(*MakeObject("Android/content/beach/beach_6")).at("background.jpg"));
  EXPECT_GE(DecodeJpeg(Read("pictures/menu.jpg")).Height(), 1920);
  EXPECT_EQ(DecodePng(Read("badges/12.png")).Width(), 512);

  // White even where it is transparent, or scaling would give it a dark fringe.
  const Image glyph = DecodePng(Read("icons/glyph_replay.png"));
  // The top byte of a pixel is its alpha, the lower three its colour.
  EXPECT_EQ(glyph.Row(0)[0] >> 24, 0u);
  // The row after the last serves as the end, so this relies on rows that follow each other
  // without gaps.
  EXPECT_TRUE(std::all_of(glyph.Row(0), glyph.Row(glyph.Height()),
                          [](uint32_t pixel) { return (pixel & 0xffffff) == 0xffffff; }));

  for (const std::string name : {"star_show", "disable", "win", "button_click", "music"}) {
    constexpr size_t kHeaderBytes = 44;
    const std::string wav = Read("sounds/" + name + ".wav");
    // Has to come before the subtraction: an absent file reads as empty, and its size less 44
    // would wrap round to a huge count.
    ASSERT_TRUE(wav.starts_with("RIFF")) << name;
    std::vector<int16_t> samples((wav.size() - kHeaderBytes) / 2);
    std::memcpy(samples.data(), wav.data() + kHeaderBytes, 2 * samples.size());
    // Loud enough to hear, yet well below the 16-bit limit of 32767.
    EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(5000), testing::Lt(24000)))
        << name;
    // The music's end must meet its start, and an effect must begin and end in silence.
    EXPECT_NEAR(samples.back(), samples.front(), 200) << name;
    // With the check above, an effect ends within 50 of zero and so starts within 250 of it.
    if (name != "music") {
      EXPECT_NEAR(samples.back(), 0, 50) << name;
    }
  }
}

}  // namespace
}  // namespace lookwell::studio
