/*
 * Exercises the path from a zipped bundle to a playable level: the asset's JSON is validated, its
 * pictures are decoded on several threads, and the items come out in their stored order. The later
 * tests cover the lookup of built-in levels by number and the counting of an open bundle's users.
 * A TestDevice is created first in each test, and a test that needs its own decoder puts it into
 * the Host before parsing.
 */
#include "content/level/level_data.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "content/bundles/ab_request_manager.h"
#include "content/bundles/asset_bundle_manager.h"
#include "content/level/built_in_levels.h"
#include "support/level_bundle.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

using namespace std::string_literals;

// The entries a and b hold the same bytes under different names, and blank holds none. The bundle
// is let go on return, so the level has to keep by itself whatever it needs.
std::shared_ptr<const LevelData> Parse(const std::string& asset) {
  const auto bundle = BundleFile::FromBytes(
      ZipBytes({{"Bundle.asset", asset}, {"a", "pixels"}, {"b", "pixels"}, {"blank", ""}}));
  return LevelData::ParseFrom(bundle.get());
}

// Takes the members that go between the item's braces, so the caller passes them without braces of
// their own.
std::string WithItem(const std::string& members) {
  return R"({"type": "LevelData", "background": "a", "items": [{)" + members + "}]}";
}

TEST(LevelData, KeepsTheOrderOfItemsAndDecodesASharedPictureOnce) {
  TestDevice device;
  const auto level = Parse(R"({"type": "LevelData", "name": "Beach", "background": "a", "items": [
      {"id": "key", "spriteLevel": "b", "spriteUi": "a", "coords": [100, 50], "offset": [-4, 6]},
      {"id": "cup", "spriteLevel": "b", "spriteUi": "b", "coords": [0.5, -2]}]})");
  ASSERT_TRUE(level);
  ASSERT_EQ(level->Items().size(), 2u);
  // The position is coords plus offset: 100 - 4 = 96 and 50 + 6 = 56. The second item has no
  // offset and stays at its coords.
  EXPECT_EQ(level->Items()[0].Position(), Vec2(96, 56));
  EXPECT_EQ(level->Items()[1].Position(), Vec2(0.5f, -2));
  EXPECT_EQ(level->Items()[1].Id(), "cup");
  // Sprites are compared by the picture they share, not by content: a and b have equal bytes, yet
  // the last check expects them to differ.
  EXPECT_EQ(level->Items()[0].LevelSprite(), level->Items()[1].LevelSprite());
  EXPECT_EQ(level->Items()[0].UiSprite(), level->Background());
  EXPECT_NE(level->Items()[0].LevelSprite(), level->Background());
}

TEST(LevelData, WhatCannotBePlayedIsNoLevel) {
  TestDevice device;
  const auto sprites = R"("spriteLevel": "a", "spriteUi": "a")"s;
  // This control shows that an item needs only its two sprites, so each item refused below fails
  // for what was changed or added.
  ASSERT_TRUE(Parse(WithItem(sprites)));
  EXPECT_FALSE(LevelData::ParseFrom(nullptr));
  // The long run of brackets guards against a parser that recurses until the stack is gone. 1e300
  // is a valid JSON number but does not fit in a float, so it must be refused instead of becoming
  // infinite.
  for (const std::string& asset : {
           ""s,
           std::string(500'000, '['),
           R"({"type": "Other", "background": "a", "items": [{)" + sprites + "}]}",
           R"({"type": "LevelData", "background": "a", "items": []})"s,
           R"({"type": "LevelData", "background": "a", "items": [7]})"s,
           WithItem(R"("spriteLevel": "missing", "spriteUi": "a")"),
           WithItem(R"("spriteLevel": "blank", "spriteUi": "a")"),
           WithItem(sprites + R"(, "coords": [1])"),
           WithItem(sprites + R"(, "coords": ["1", 2])"),
           WithItem(sprites + R"(, "offset": [1e300, 2])"),
       }) {
    // The message is cut because one of the assets is half a million characters long.
    EXPECT_FALSE(Parse(asset)) << asset.substr(0, 200);
  }
}

// Every picture is 100 x 100, so an item is on the background while its centre lies less than 100
// pixels from the background's across and up.
TEST(LevelData, AnItemIsPlayedWhileAnyPartOfItLiesOnTheBackground) {
  TestDevice device;
  const auto sprites = R"("spriteLevel": "a", "spriteUi": "a", )"s;
  // The offset counts before the test is made: 150 - 60 = 90 is still on the background, while 99
  // + 1 = 100 only touches its edge and is refused.
  for (const auto& [place, isPlayed] : std::vector<std::pair<std::string, bool>>{
           {R"("coords": [99.5, -99.5])", true},
           {R"("coords": [150, 0], "offset": [-60, 0])", true},
           {R"("coords": [100, 0])", false},
           {R"("coords": [0, -5000])", false},
           {R"("coords": [0, 99], "offset": [0, 1])", false},
       }) {
    EXPECT_EQ(bool(Parse(WithItem(sprites + place))), isPlayed) << place;
  }
  // With no background to lie on, it is the mode's to say whether the level is played.
  EXPECT_TRUE(
      Parse(R"({"type": "LevelData", "items": [{)" + sprites + R"("coords": [5000, 0]}]})"));
}

// A picture's bytes are its side in pixels; every decoding is counted.
class SideDecoder : public IImageDecoder {
 public:
  // Widening the side before multiplying keeps the pixel count from being computed as an int.
  std::shared_ptr<Bitmap> Decode(std::string_view bytes, int) override {
    ++decodings;
    const int side = std::stoi(std::string(bytes));
    return std::make_shared<Bitmap>(
        Bitmap{side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side)});
  }
  // Atomic because decodings run on several threads at once.
  std::atomic<int> decodings = 0;
};

// A level of `count` items, each with pictures of its own, whose sides grow from `side` on.
std::shared_ptr<const LevelData> ParseSides(int count, int side) {
  std::map<std::string, std::string> entries{{"background", "1"}};
  auto asset = nlohmann::json{{"type", "LevelData"}, {"background", "background"}};
  // Item i gets the sides side + 2i and side + 2i + 1, so no two item pictures are the same size.
  // From side 10, item 3 has 16 and 17, and a picture handed to the wrong item shows up as a wrong
  // size.
  for (int i = 0; i < count; ++i) {
    const std::string level = fmt::format("level/{}", i), ui = fmt::format("ui/{}", i);
    entries[level] = std::to_string(side + 2 * i);
    entries[ui] = std::to_string(side + 2 * i + 1);
    asset["items"].push_back({{"id", std::to_string(i)}, {"spriteLevel", level}, {"spriteUi", ui}});
  }
  entries["Bundle.asset"] = asset.dump();
  return LevelData::ParseFrom(BundleFile::FromBytes(ZipBytes(entries)).get());
}

TEST(LevelDataThreads, DecodesThePicturesSideBySideEachForItsItem) {
  TestDevice device;
  // The test keeps its own reference so that it can read the count after parsing.
  const auto decoder = std::make_shared<SideDecoder>();
  Host::Current().images = decoder;
  const auto level = ParseSides(40, 10);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Background().Size(), Vec2(1));
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(level->Items()[i].Id(), std::to_string(i));
    EXPECT_EQ(level->Items()[i].LevelSprite().Size(), Vec2(10 + 2 * i));
    EXPECT_EQ(level->Items()[i].UiSprite().Size(), Vec2(11 + 2 * i));
  }
  // Forty items with two pictures each, plus the background, make 81: nothing is decoded twice.
  EXPECT_EQ(decoder->decodings, 81);
}

TEST(LevelDataThreads, StopsDecodingOnceThePicturesExceedWhatALevelMayHold) {
  TestDevice device;
  const auto decoder = std::make_shared<SideDecoder>();
  Host::Current().images = decoder;
  // A level may hold eight pictures of 2048 x 2048, the background's share and the items'
  // together, and these are a little larger.
  EXPECT_FALSE(ParseSides(12, 2048));
  // The level has 25 pictures, and eight of the items' are already over the limit. The bound is 16
  // rather than 9 because other threads may be in the middle of a decoding when the limit is
  // passed.
  EXPECT_LT(decoder->decodings, 16);
  // Six large pictures and a background of one pixel stay within the limit.
  EXPECT_TRUE(ParseSides(3, 2048));
}

TEST(BuiltInLevels, AreFoundByNumberAndDecodedOnlyWhileHeld) {
  TestDevice device;
  Host::Current().resourceFolder = device.Folder().Path();
  device.Write("thirty.zip", LevelBundle("thirty"));
  device.Write("three.zip", LevelBundle("three"));
  // Level3 is listed twice, and the first entry decides which bundle is used. Level30 stands
  // before it, so a search by the start of the name would find the wrong one.
  device.Write("Levels/BuiltInLevels.json", R"({"levels": [
      {"name": "Level30", "bundle": "thirty.zip"}, {"name": "Level3", "bundle": "three.zip"},
      {"name": "Level3", "bundle": "thirty.zip"}]})");

  auto level = BuiltInLevels::FindLevelAsset(3);
  EXPECT_EQ(level->name, "three");
  EXPECT_EQ(BuiltInLevels::FindLevelAsset(3), level);
  // The test's pointer is the only owner: the finder returns the same level while somebody holds
  // it, but does not keep it alive itself.
  EXPECT_EQ(level.use_count(), 1);
  EXPECT_FALSE(BuiltInLevels::FindLevelAsset(4));

  device.Restart();
  // After the restart the config is looked for again, now in a folder that was never created. No
  // number is known then, and the message is logged once.
  Host::Current().resourceFolder = device.Folder() / "nothing";
  EXPECT_FALSE(BuiltInLevels::Contains(3));
  EXPECT_EQ(device.LogCount("[BuiltInLevels] Config is missing, created default config"), 1);
}

TEST(AssetBundleManager, KeepsABundleOpenUntilItsLastUserLetsGo) {
  TestDevice device;
  const std::string path = device.Folder() / "bundle";
  // A failed load must not be remembered, since the same path has to load once the file has been
  // written.
  EXPECT_FALSE(AssetBundleManager::LoadAssetBundle(path));
  device.Write("bundle", LevelBundle("level"));

  const auto entry = AssetBundleManager::LoadAssetBundle(path);
  // The second load returns the same entry and counts as a second user. The first Unload therefore
  // leaves the bundle open and the second closes it, whether the bundle is named by path or by
  // object.
  EXPECT_EQ(AssetBundleManager::LoadAssetBundle(path), entry);
  EXPECT_TRUE(AbRequestManager::IsAssetBundleValid(path));
  AssetBundleManager::Unload(path, false);
  EXPECT_TRUE(entry->Bundle->IsOpen());
  AssetBundleManager::Unload(*entry->Bundle, false);
  EXPECT_FALSE(entry->Bundle->IsOpen());
  EXPECT_NE(AssetBundleManager::LoadAssetBundle(path), entry);

  const auto stranger = BundleFile::Open(path);
  // This bundle was opened without the manager, which has no users counted for it, so one Unload
  // closes it.
  AssetBundleManager::Unload(*stranger, false);
  EXPECT_FALSE(stranger->IsOpen());
}

}  // namespace
}  // namespace lookwell
