/*
 * Follows a downloaded level from the play button to either the running level or the popup with
 * Try again. The tests take the store down, write hand-made bundles to the level's storage path,
 * put files and folders in each other's place, or feed a download byte by byte. They judge by the
 * screen, the log and the time that has passed. A watchdog looks at the load every twenty seconds,
 * which is why so many waits lie just below or above that. A bundle stays at its path until it is
 * refused, removed or overwritten, so cases that share a game have to replace it.
 */
#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "content/bundles/ab_requests.h"
#include "content/load_ab_controller.h"
#include "data/config/config_manager.h"
#include "desktop/drawing/screenshot.h"
#include "engine/async/scheduler.h"
#include "engine/host/host.h"
#include "engine/objects/scenes.h"
#include "engine/resources.h"
#include "engine/time/time.h"
#include "foundation/scene_names.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/jpeg_bytes.h"
#include "support/level_journey.h"
#include "support/scripted_download.h"
#include "support/zip_bytes.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace lookwell {
namespace {

// Its bundle comes from the store, so a fault there, or another file at its storage path, decides
// whether it can be played.
constexpr int kDownloadedLevel = 8;

class LevelLoading : public LevelJourney {
 protected:
  // Works before the start as well as on a running game. It is static so that a boot hook can call
  // it without holding the fixture.
  static void SetStoreFault(services::Fault fault) {
    Platform::Get<services::LocalServices>().SetFault(services::Service::ObjectStore, fault);
  }

  // The fault is set before boot. Set any later, the menu might already have fetched the level,
  // and it would open from disk.
  void PlayWithTheStoreDown() {
    options.beforeBoot = [] { SetStoreFault(services::Fault::Down); };
    StartAtLevel(kDownloadedLevel);
    Tap("ButtonPlay");
  }
};

TEST_F(LevelLoading, WithTheStoreDownItGivesUpAndTryAgainWorksOnceItIsBack) {
  PlayWithTheStoreDown();
  WaitPastAds("TryAgain");
  WaitForText("The level could not be loaded");
  Tap("TryAgain");
  // A retry gets a full twenty seconds of its own; a popup that came back sooner would mean that
  // the first attempt's time was still counting.
  Wait(19);
  EXPECT_FALSE(CanTap("TryAgain"));
  WaitForTarget("TryAgain");

  SetStoreFault(services::Fault::None);
  Tap("TryAgain");
  WaitForPlay();
  // The level's clock starts with play, so the time spent loading takes nothing from its three
  // minutes.
  EXPECT_GE(SecondsLeft(), 179);
  // Longer than one watchdog period. A watchdog still running after the load has succeeded would
  // put its popup over the level, and the item could not be found.
  Wait(25);
  FindItems(1);
  EXPECT_TRUE(Shows("1/15"));
}

TEST_F(LevelLoading, HomeLeavesForAMenuThatCanBeUsed) {
  PlayWithTheStoreDown();
  WaitPastAds("Home");
  Tap("Home");
  WaitForTarget("ButtonPlay");
}

TEST_F(LevelLoading, ItsWatchdogAndRetriesEndWithTheScene) {
  PlayWithTheStoreDown();
  // An ad may come up between the tap and the level's scene, so either of the two ends the wait.
  WaitUntil("loading",
            [this] { return CanTap("adClose") || Look().scene == SceneNames::kNormalLevel; });
  if (CanTap("adClose")) CloseAd();
  Wait(5);
  Scenes::Load(SceneNames::kMain);
  // The load was left five seconds in, so a watchdog that outlived its scene would have opened the
  // popup over the menu by now.
  Wait(30);
  EXPECT_FALSE(CanTap("TryAgain"));
}

TEST_F(LevelLoading, ABundleThatCannotBePlayedIsDeletedSoThatTryAgainFetchesAnother) {
  StartAtLevel(kDownloadedLevel);
  const std::string picture = *Resources::ReadFile("icons/star.png");
  const std::string item = R"("items": [{"id": "a", "spriteLevel": "p.png", "spriteUi": "p.png"}])";
  // An object without a type, a level without a background, and a level whose items are not a
  // list.
  for (const std::string& asset :
       {std::string("{}"), R"({"type": "LevelData", )" + item + "}",
        std::string(R"({"type": "LevelData", "background": "p.png", "items": "none"})")}) {
    SCOPED_TRACE(asset);
    // Gives a fetch that the menu may have begun time to end, so that it does not overwrite the
    // file written below.
    Wait(1);
    const std::string path = LoadAbController::Instance().GetLevelStoragePath(kDownloadedLevel);
    Files::Write(path, ZipBytes({{"p.png", picture}, {"Bundle.asset", asset}}));
    Tap("ButtonPlay");
    WaitPastAds("TryAgain");
    // If the refused bundle stayed, Try again would read the same file and fail for ever.
    EXPECT_FALSE(Files::Exists(path));
    Tap("TryAgain");
    WaitForPlay();
    Back();
    Tap("buttonHome");
  }
}

// A blank PNG of that size.
std::string Png(int width, int height) {
  // The folder goes at the end of the scope, so the file is read back into the returned string
  // before that.
  const TemporaryFolder folder;
  SavePng(Bitmap{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)},
          folder / "picture.png");
  return Files::Read(folder / "picture.png");
}

TEST_F(LevelLoading, ABundleThatIsRefusedLeavesOneWarningThatNamesTheLevelAndItsFault) {
  using Json = nlohmann::json;
  StartAtLevel(kDownloadedLevel);
  const std::string picture = *Resources::ReadFile("icons/star.png");
  const auto itemOf = [](const std::string& sprite) {
    return Json{{"id", "a"}, {"spriteLevel", sprite}, {"spriteUi", "p.png"}};
  };
  const auto levelOf = [](Json items) {
    return Json{{"type", "LevelData"}, {"background", "p.png"}, {"items", std::move(items)}};
  };
  const Json one = levelOf({itemOf("p.png")});
  // Changes a copy, so that the shared level stays playable for the cases that follow.
  const auto onBackground = [&](const std::string& background) {
    Json asset = one;
    asset["background"] = background;
    return asset;
  };
  // Its first 60%, as a copy that broke off.
  const auto cutShort = [](const std::string& file) {
    return file.substr(0, file.size() * 6 / 10);
  };
  struct Case {
    // The end of the warning, compared word for word, so a changed message has to be changed here
    // too.
    std::string fault;
    // Null leaves Bundle.asset out of the bundle altogether.
    Json asset;
    // Besides p.png.
    std::map<std::string, std::string> pictures;
  };
  // Each of these has 4096 x 4096 = 16777216 pixels. One alone is within the limit for a side, and
  // two make 33554432, exactly the limit for a bundle, which the small p.png then exceeds. It is
  // built once and used under two names.
  const std::string large = Png(4096, 4096);
  const Case cases[] = {
      {"its picture 3.png does not decode", levelOf({itemOf("3.png")}), {{"3.png", "no picture"}}},
      {"its Bundle.asset names items/3.png, which the bundle lacks",
       levelOf({itemOf("items/3.png")})},
      // Outside text, which could reorder what the terminal shows, or start a line of its own.
      {R"(its Bundle.asset names "items/\u202e3.png", which the bundle lacks)",
       levelOf({itemOf("items/\u202e3.png")})},
      {R"(the "coords" of item 2 ("b\nerror: forged") is not two numbers)",
       [&] {
         Json asset = levelOf({itemOf("p.png"), itemOf("p.png")});
         // The line break has to come out escaped in the warning, and the item at index 1 is
         // called item 2 there.
         asset["items"][1]["id"] = "b\nerror: forged";
         asset["items"][1]["coords"] = {1};
         return asset;
       }()},
      {"its picture wide.png is larger than 4096 pixels a side",
       levelOf({itemOf("wide.png")}),
       {{"wide.png", Png(4097, 1)}}},
      {"its pictures hold more than 33554432 pixels",
       levelOf({itemOf("large.png"), itemOf("larger.png")}),
       {{"large.png", large}, {"larger.png", large}}},
      {"it lists 0 items", levelOf(Json::array())},
      {"it lists 1001 items, more than 1000", levelOf(Json(1001, itemOf("p.png")))},
      {"its Bundle.asset does not read: JSON nested too deeply",
       Json::parse(std::string(100, '[') + std::string(100, ']'))},
      {"its picture back.jpg is cut short",
       onBackground("back.jpg"),
       {{"back.jpg", cutShort(FlatJpeg(400, 300, {222, 168, 64}))}}},
      {"its picture back.png is cut short",
       onBackground("back.png"),
       {{"back.png", cutShort(Png(400, 300))}}},
      // It could never be found. The first two lie partly on the picture, and are counted from 1.
      {"its item 3 (apple) lies wholly outside its background of 1600 x 900 pixels, at 5000, 0",
       [&] {
         Json asset = onBackground("back.png");
         asset["items"] = {itemOf("p.png"), itemOf("p.png"), itemOf("p.png")};
         // Places are measured from the middle of the background. On 1600 x 900 pixels, 800, 450
         // is a corner and -790, 0 is just inside an edge, so both stars still overlap the
         // picture; 5000 is far beyond the 800 to either side.
         asset["items"][0]["coords"] = {800, 450};
         asset["items"][1]["coords"] = {-790, 0};
         asset["items"][2]["id"] = "apple";
         asset["items"][2]["coords"] = {5000, 0};
         return asset;
       }(),
       {{"back.png", Png(1600, 900)}}},
      {"the \"coords\" of item 1 (a) is out of range",
       [&] {
         Json asset = one;
         // Refused as a number, not for lying outside the background.
         asset["items"][0]["coords"] = {2e6, 0};
         return asset;
       }()},
      {"its Bundle.asset is not a LevelData but a Sprite",
       [&] {
         Json asset = one;
         asset["type"] = "Sprite";
         return asset;
       }()},
      {"it has no background",
       [&] {
         Json asset = one;
         asset.erase("background");
         return asset;
       }()},
      {"it holds no Bundle.asset", nullptr},
  };
  const std::string path = LoadAbController::Instance().GetLevelStoragePath(kDownloadedLevel);
  int refusals = 0;
  for (const auto& [fault, asset, pictures] : cases) {
    SCOPED_TRACE(fault);
    auto entries = pictures;
    entries["p.png"] = picture;
    if (!asset.is_null()) entries["Bundle.asset"] = asset.dump();
    Files::Write(path, ZipBytes(entries));
    Tap("ButtonPlay");
    WaitPastAds("TryAgain");
    EXPECT_TRUE(Shows("The level could not be loaded"));
    // The log is kept over all cases, so the total has to grow by exactly one each time. The next
    // check then makes sure that the new warning names this level and this fault.
    EXPECT_EQ(LogCount("is not played"), ++refusals);
    EXPECT_EQ(LogCount(fmt::format("The level {} is not played: {}",
                                   LevelAbRequest::GetKey(kDownloadedLevel), fault)),
              1);
    Tap("Home");
    WaitForTarget("ButtonPlay");
  }
}

// As other viewers show it, whether its picture is saved in RGB or, as for print, in CMYK.
TEST_F(LevelLoading, ABackgroundShowsItsColoursInEveryColourSpace) {
  StartAtLevel(kDownloadedLevel);
  // The only item lies away from the middle, so that the pixel read below belongs to the
  // background.
  const std::string asset = R"({"type": "LevelData", "background": "back.jpg", "items": [
      {"id": "a", "spriteLevel": "p.png", "spriteUi": "p.png", "coords": [300, 200]}]})";
  const std::string path = LoadAbController::Instance().GetLevelStoragePath(kDownloadedLevel);
  for (const auto colours :
       {JpegColours::kRgb, JpegColours::kCmyk, JpegColours::kAdobeCmyk, JpegColours::kAdobeYcck}) {
    SCOPED_TRACE(static_cast<int>(colours));
    Files::Write(path,
                 ZipBytes({{"back.jpg", FlatJpeg(1600, 900, {222, 168, 64}, {.colours = colours})},
                           {"p.png", *Resources::ReadFile("icons/star.png")},
                           {"Bundle.asset", asset}}));
    Tap("ButtonPlay");
    WaitForPlay();
    const TemporaryFolder folder;
    Game().Shot(folder / "shot.png");
    const auto shot = Host::Current().images->Decode(Files::Read(folder / "shot.png"), 1 << 14);
    ASSERT_TRUE(shot);
    // Half of all pixels leads to the start of the middle row when the height is even, and half a
    // width more to its middle. In a shot of 1600 x 900 that is 720000 + 800, column 800 of row
    // 450.
    const std::uint32_t middle = shot->pixels[shot->pixels.size() / 2 + shot->width / 2];
    // Red lies in bits 16 to 23, green in 8 to 15 and blue in the lowest eight. JPEG is lossy,
    // hence the leeway of 4.
    EXPECT_NEAR(middle >> 16 & 0xFF, 222, 4);
    EXPECT_NEAR(middle >> 8 & 0xFF, 168, 4);
    EXPECT_NEAR(middle & 0xFF, 64, 4);
    Back();
    Tap("buttonHome");
  }
}

// Whatever the picture library keeps for the threads that decode a level's pictures goes with them.
TEST_F(LevelLoading, PicturesThatDoNotDecodeLeaveNothingBehindAtOpeningOrAtTryAgain) {
  StartAtLevel(kDownloadedLevel);
  // Enough that the threads beside the main one get some.
  nlohmann::json asset = {{"type", "LevelData"}, {"background", "p.png"}};
  std::map<std::string, std::string> entries{{"p.png", *Resources::ReadFile("icons/star.png")}};
  // Each item names a broken picture of its own, so there are sixteen separate failures to decode,
  // while the background and the icons are good.
  for (int i = 0; i < 16; ++i) {
    const std::string name = fmt::format("{}.png", i);
    entries[name] = "no picture " + name;
    asset["items"].push_back({{"id", name}, {"spriteLevel", name}, {"spriteUi", "p.png"}});
  }
  entries["Bundle.asset"] = asset.dump();
  const std::string path = LoadAbController::Instance().GetLevelStoragePath(kDownloadedLevel);
  Files::Write(path, ZipBytes(entries));
  Tap("ButtonPlay");
  WaitPastAds("TryAgain");
  // The first attempt deleted the refused bundle. Without a new copy, Try again would fetch a good
  // one from the store and nothing would fail to decode.
  Files::Write(path, ZipBytes(entries));
  Tap("TryAgain");
  // Lets the first popup go away, so that the next line can't take it for the second one.
  Wait(1);
  WaitForTarget("TryAgain");
#if defined(__SANITIZE_ADDRESS__)
  // Memory of the ended threads that nothing points to any more; it would also fail the exit.
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

TEST_F(LevelLoading, AFileInAFoldersPlaceOrAFolderInABundlesPlaceIsSetAsideAndTheLevelLoads) {
  namespace fs = std::filesystem;
  // Asked anew at each use, because the path lies in the data folder, and that is another one for
  // each case.
  const auto bundleOf = [] {
    return fs::path(LoadAbController::Instance().GetLevelStoragePath(kDownloadedLevel));
  };
  const std::vector<std::pair<std::string, std::function<fs::path(const fs::path&)>>> places = {
      {"the bundles' folder", [](const fs::path& data) { return data / "NormalBundles"; }},
      {"a folder of the key", [](const fs::path& data) { return data / "NormalBundles/content"; }},
      {"the bundle itself", [&](const fs::path&) { return bundleOf(); }}};
  for (const auto& [place, pathOf] : places) {
    SCOPED_TRACE(place);
    const TemporaryFolder data;
    options.dataFolder = data.Path();
    const bool isBundle = place == "the bundle itself";
    // A file in a folder's place has to be there before the start, or the game might already have
    // made the folder. The bundle's own path is dealt with after the start.
    if (!isBundle) Files::Write(pathOf(data.Path()), "no folder");
    StartAtLevel(kDownloadedLevel);
    if (isBundle) {
      // In place of the one that the menu may have fetched already.
      fs::remove(bundleOf());
      // Writing a file below the bundle's path turns that path into a folder. With something in
      // it, it can't be removed like an empty one.
      Files::Write(bundleOf() / "kept", "no bundle");
    }
    Tap("ButtonPlay");
    WaitForPlay();
    EXPECT_TRUE(Files::Exists(bundleOf()));
    // What stood in the way is renamed, not deleted, so its contents are still there under the new
    // name.
    EXPECT_TRUE(fs::exists(pathOf(data.Path()).string() + ".unreadable-1"));
    // The game has to end before the temporary folder that it works in goes with the scope.
    Quit();
  }
}

TEST_F(LevelLoading, ALevelOfOneItemIsPlayedAndEndsByTheTimer) {
  StartAtLevel(kDownloadedLevel);
  Files::Write(LoadAbController::Instance().GetLevelStoragePath(kDownloadedLevel),
               ZipBytes({{"p.png", *Resources::ReadFile("icons/star.png")},
                         {"Bundle.asset", R"({"type": "LevelData", "background": "p.png",
                           "items": [{"id": "a", "spriteLevel": "p.png", "spriteUi": "p.png"}]})"}}));
  Tap("ButtonPlay");
  WaitForPlay();
  EXPECT_EQ(LogCount("The level " + LevelAbRequest::GetKey(kDownloadedLevel) +
                     " holds 1 item, but a normal level is won by finding 15."),
            1);
  FindItems(1);
  // Finding the only item does not win the level, since the count still runs to fifteen; only the
  // timer can end it.
  EXPECT_TRUE(Shows("1/15"));
  // The limit leaves some room beyond the level's three minutes.
  WaitUntil(
      "the timer's end", [&] { return CanTap("getSecondsButton"); }, 200);
}

TEST_F(LevelLoading, UntilTheLevelListIsKnownPlayNeverTakesThePlayerForDone) {
  options.beforeBoot = [] { SetStoreFault(services::Fault::Down); };
  // Lies beyond the end of the level list. Without the list the game can't know that, so it has to
  // report a failed load and not a finished game.
  StartAtLevel(500);
  Tap("ButtonPlay");
  WaitPastAds("TryAgain");
  WaitForText("The level could not be loaded");
  Tap("Home");
  WaitForTarget("ButtonPlay");

  SetStoreFault(services::Fault::None);
  // Any state but the default one means that a list has arrived, and then the same tap tells the
  // player that all levels are done.
  WaitUntil(
      "the level list",
      [] { return ConfigManager::LevelOrderConfig().State != BaseConfig::ConfigState::Default; },
      60);
  Tap("ButtonPlay");
  WaitForText(Texts::Texts_youhavecompletedalllevels());
}

// A player whose level 8 comes from the store as fast as the test lets it.
class LevelOnAWeakLink : public LevelLoading {
 protected:
  // With the length of the body that the store announces, 0 for none.
  void PlayAndWaitForTheGet(std::int64_t totalBytes) {
    // The script is installed before boot, so that a GET made early by the menu goes through it
    // too.
    options.beforeBoot = [this, totalBytes] {
      download = ScriptedDownload::Install("Android/" + LevelAbRequest::GetKey(kDownloadedLevel));
      download->totalBytes = totalBytes;
    };
    StartAtLevel(kDownloadedLevel);
    // Taken before the tap, so that times measured from it include an ad and the opening of the
    // scene.
    playTime = Time::Now();
    Tap("ButtonPlay");
    // Callers deliver bytes right away, and for that a GET has to be under way.
    WaitUntil("the level's GET", [this] { return download->Gets() > 0; });
  }

  // Seconds until the load-error popup, with `second` called once a second before; `limit` when
  // it has not come by then.
  double SecondsUntilTheErrorPopup(const std::function<void(int)>& second = {}, int limit = 60) {
    // Looks for the popup before each call, so a result of 20 means that `second` ran twenty
    // times, with 0 to 19. There is no look after the last second: a result equal to the limit
    // says only that the popup was not seen before it.
    for (int seconds = 0; seconds < limit; ++seconds) {
      if (CanTap("TryAgain")) return seconds;
      if (second) second(seconds);
      Wait(1);
    }
    return limit;
  }

  // The smallest bundle that plays: one picture serves as background, sprite and icon.
  static std::string OneItemBundle() {
    return ZipBytes({{"p.png", *Resources::ReadFile("icons/star.png")},
                     {"Bundle.asset", R"({"type": "LevelData", "background": "p.png",
                       "items": [{"id": "a", "spriteLevel": "p.png", "spriteUi": "p.png"}]})"}});
  }

  double playTime = 0;

  std::shared_ptr<ScriptedDownload> download;
};

TEST_F(LevelOnAWeakLink, ADownloadOnPaceToEndWithinTwoMinutesIsNeverCalledFailed) {
  // 800 KB at 7 KB a second, of which a minute's worth comes.
  PlayAndWaitForTheGet(800'000);
  // At this pace 800,000 bytes take about 114 seconds, just under two minutes. Sixty calls bring
  // 420,000 of them, which takes the load past the checks at 20 and 40 seconds.
  const auto dribble = [this](int) { download->Deliver(7'000); };
  EXPECT_EQ(SecondsUntilTheErrorPopup(dribble), 60);
  download->Finish(200, ZipBytes({{"p.png", *Resources::ReadFile("icons/star.png")},
                                  {"Bundle.asset", R"({"type": "LevelData", "background": "p.png",
                                    "items": [{"id": "a", "spriteLevel": "p.png",
                                               "spriteUi": "p.png"}]})"}}));
  WaitForPlay();
  // A second GET would mean that the slow download had been given up and begun again.
  EXPECT_EQ(download->Gets(), 1);
}

TEST_F(LevelOnAWeakLink, ADownloadOffPaceStandingStillFailingOrOfUnknownSizeIsGivenTwentySeconds) {
  struct Case {
    const char* name;
    // Zero when the store announces no length. No pace can be worked out then, so even steady data
    // does not earn more time.
    std::int64_t totalBytes;
    // Called once a second, with the seconds since the GET.
    std::function<void(ScriptedDownload&, int)> second;
    double popupSeconds;
  };
  // In the last case the first twenty seconds bring 160,000 bytes, and the other 640,000 would
  // take 80 more, so the first check lets it go on. The next twenty bring only 40 bytes, and the
  // popup comes at 40.
  const Case cases[] = {
      {"a drip that cannot end", 100'000, [](auto& download, int) { download.Deliver(2); }, 20},
      {"stands still", 100'000,
       [](auto& download, int second) {
         if (second == 0) download.Deliver(8'000);
       },
       20},
      {"fails", 100'000, [](auto& download, int) { download.failsEveryGet = true; }, 20},
      {"has no data", 100'000, [](auto&, int) {}, 20},
      {"of unknown size", 0, [](auto& download, int) { download.Deliver(8'000); }, 20},
      // On pace for its first twenty seconds, a drip after that.
      {"slows down", 800'000,
       [](auto& download, int second) { download.Deliver(second < 20 ? 8'000 : 2); }, 40},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PlayAndWaitForTheGet(test.totalBytes);
    EXPECT_NEAR(SecondsUntilTheErrorPopup([&](int second) { test.second(*download, second); }),
                test.popupSeconds, 1);
    // The download under way is not stopped: Try again finds its bundle once it ends.
    if (test.popupSeconds == 40) {
      download->Finish(200, ZipBytes({{"p.png", *Resources::ReadFile("icons/star.png")},
                                      {"Bundle.asset", R"({"type": "LevelData",
                                        "background": "p.png", "items": [{"id": "a",
                                        "spriteLevel": "p.png", "spriteUi": "p.png"}]})"}}));
      // Lets the finished download reach the disk before Try again looks for it.
      Wait(1);
      Tap("TryAgain");
      WaitForPlay();
      EXPECT_EQ(download->Gets(), 1);
    }
    Quit();
    download.reset();
  }
}

TEST_F(LevelOnAWeakLink, ADownloadOnPaceAllTheWayOrAfterABrokenGetPlaysWithoutThePopup) {
  struct Case {
    const char* name;
    std::int64_t bytesPerSecond;
    // Of the first GET, after which the next starts from none.
    std::int64_t breakOffAfter;
    // From the next GET to its first byte.
    int silentSeconds = 0;
  };
  // The first case needs about 115 seconds. The second breaks off after 25 and needs 67 more, and
  // the third breaks off after 15, stays silent for 7 and needs 50 more. All of them end well
  // within the 140 seconds that are watched.
  const Case cases[] = {
      {"at 7 KB a second", 7'000, 0},
      {"at 12 KB a second, after a GET that broke off", 12'000, 300'000},
      // So that the check at twenty seconds finds the next GET without a byte yet.
      {"at 16 KB a second, after a GET that broke off at 15 s and a next one slow to start", 16'000,
       240'000, 7},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PlayAndWaitForTheGet(800'000);
    std::int64_t bytes = 0;
    int silence = 0;
    int seenGets = 1;
    const auto second = [&](int) {
      // After a break there is a pause until the next GET, and nothing can be delivered during it.
      if (!download->IsUnderWay()) return;
      // Holds only in the first second that sees a new GET, because the exchange stores the new
      // count in the same step. The silence is thus set once for each GET.
      if (download->Gets() > std::exchange(seenGets, download->Gets()))
        silence = test.silentSeconds;
      if (silence > 0) {
        --silence;
        return;
      }
      // Only the first GET breaks off. The count goes back to zero with it, since the next one has
      // to bring all 800,000 bytes again.
      if (download->Gets() == 1 && test.breakOffAfter > 0 && bytes >= test.breakOffAfter) {
        download->BreakOff();
        bytes = 0;
      } else if (bytes >= 800'000) {
        download->Finish(200, OneItemBundle());
      } else {
        download->Deliver(test.bytesPerSecond);
        bytes += test.bytesPerSecond;
      }
    };
    // Getting the limit back means that the popup never showed, neither while loading nor once
    // play had begun.
    EXPECT_EQ(SecondsUntilTheErrorPopup(second, 140), 140);
    WaitForPlay();
    EXPECT_EQ(download->Gets(), test.breakOffAfter > 0 ? 2 : 1);
    // So that the next case downloads it again.
    std::filesystem::remove(LoadAbController::Instance().GetLevelStoragePath(kDownloadedLevel));
    Quit();
    download.reset();
  }
}

TEST_F(LevelOnAWeakLink,
       ADownloadThatSlowsDownForEverGetsThePopupWithinAWatchdogPeriodOfTwoMinutes) {
  // From 8 KB a second, a fifth slower every twenty seconds: what is left of the 800 KB stays four
  // times what came in the last twenty.
  PlayAndWaitForTheGet(800'000);
  // Kept outside the lambda, so that the pace goes on falling through both attempts and does not
  // start afresh with Try again.
  int sinceTheGet = 0;
  const auto fallingPace = [&](int) {
    // The whole-number division changes the pace only every twenty seconds: 8,000, 6,400, 5,120
    // bytes and so on. The first twenty bring 160,000 and leave 640,000, the next bring 128,000
    // and leave 512,000. The rest always seems 80 seconds away, so pace alone would never end the
    // wait.
    download->Deliver(std::llround(8'000 * std::pow(0.8, sinceTheGet++ / 20)));
  };
  SecondsUntilTheErrorPopup(fallingPace, 150);
  // Two minutes and one watchdog period. The helper watches for 150 seconds, so a popup that comes
  // too late is measured and not missed.
  EXPECT_LE(Time::Now() - playTime, 140);
  ASSERT_TRUE(CanTap("TryAgain"));

  const double tapTime = Time::Now();
  Tap("TryAgain");
  // The old popup has to be gone, or the helper would return at once with zero seconds.
  Wait(1);
  SecondsUntilTheErrorPopup(fallingPace, 150);
  EXPECT_LE(Time::Now() - tapTime, 140);
  // The download under way goes on all the while, and Try again plays what it brings.
  download->Finish(200, OneItemBundle());
  Wait(1);
  Tap("TryAgain");
  WaitForPlay();
  EXPECT_EQ(download->Gets(), 1);
}

TEST_F(LevelLoading, TheCurtainSaysLoadingWhileALevelDownloads) {
  PlayWithTheStoreDown();
  WaitUntil("the spinner", [&] { return Shows(Texts::Text_loading()); });
  WaitPastAds("TryAgain");
  Tap("Home");
  WaitForTarget("ButtonPlay");
  // The text must go with the load that was given up, and not stay over the menu.
  EXPECT_FALSE(Shows(Texts::Text_loading()));
}

}  // namespace

}  // namespace lookwell
