/*
 * Plays the classic bonus level for February from the calendar and the storage, then checks how
 * the daily, classic bonus and ZoomIt levels load. A classic level can be lost in two ways, by its
 * timer or by the moving strip reaching its end, so the tests shift or speed up the strip to
 * choose which comes first. The loading tests share one sequence: start with the store up, take it
 * down, open a level, and act from the load-error popup.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string_view>

#include "bonus/classic/bonus_level_manager.h"
#include "content/bundles/digital_ocean_spaces_service.h"
#include "content/load_ab_controller.h"
#include "data/config/object_key.h"
#include "data/save/data_controller.h"
#include "engine/resources.h"
#include "engine/time/time.h"
#include "platform/files.h"
#include "support/bonus_journey.h"
#include "support/level_bundle.h"
#include "support/reported_events.h"
#include "support/zip_bytes.h"

namespace lookwell {
namespace {

class ClassicBonus : public BonusJourney {
 protected:
  static int BestResult() { return Progress().GetBonusLevel(2026, 2).MaxFoundDifferences; }
  static float StripX() { return Strip().Container->Rect().AnchoredPosition().x; }

  // In the game the strip is a little slower than the timer; this lets it come first.
  static void LeaveTheStrip(float seconds) {
    // The end is found by scaling the present position by the ratio of the end value to the start
    // value. That holds only while the strip is still about where it began, so call this right
    // after play starts.
    const float end =
        StripX() * (BonusLevelGameController::endValueI / BonusLevelGameController::startValue);
    // The strip covers its speed in units each second, so a distance of speed times 5 from the end
    // leaves five seconds.
    Strip().Container->Rect().SetAnchoredPosition({end + Strip().speed * seconds, 0});
  }

  void WaitForCountdown() { WaitForText(Texts::Texts_bonusHint()); }

  // Works from the loss screen, and returns once the level can be played again.
  void BuyExtraTime() {
    Tap("getSecondsButton");
    WatchVideo();
    WaitForPlay();
  }
};

TEST_F(ClassicBonus, AFinishedMonthLeadsThroughTheCountdownToAWinOnItsCard) {
  StartWithFebruaryFinished();
  ChooseFebruary();
  WaitForCountdown();
  Back();
  // Neither the back key nor the app going to the background may open the pause popup or start the
  // level during the countdown.
  Game().Pause();
  Game().Resume();
  EXPECT_FALSE(StripMoves());
  EXPECT_FALSE(CanTap("buttonContinue") || CanTap("HiddenItemView"));
  EXPECT_EQ(SecondsLeft(), 110);
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "BonusBundles/Android/bonus/2026_2"));

  WaitForPlay();
  for (int miss = 0; miss < 4; ++miss) Miss();
  // Misses cost no time: of the 110 seconds at most two have gone, which the four taps themselves
  // may take.
  EXPECT_GE(SecondsLeft(), 108);
  FindItems(5);
  EXPECT_TRUE(StripMoves());
  // The first number is what is left and the second what is found: 15 - 5 = 10.
  EXPECT_TRUE(Shows("x10") && Shows("5/15"));
  FindItems(10);
  WaitForText("Found 15 of 15");
  EXPECT_FALSE(CanTap("getSecondsButton") || CanTap("debugLevelPanelBtn"));
  // A bonus win does not move the normal level number on.
  EXPECT_EQ(DataController::Data().LevelNumber(), 2);

  Tap("nextButton");
  WaitForScene(kCalendar);
  WaitForText("Found 15 of 15");
}

TEST_F(ClassicBonus, ALossByTheTimerIsRecordedAndAVideoBuysAMinute) {
  // An earlier best of 1 is in the save, so the 3 finds of this loss have to replace it.
  PlayFebruary([] { Progress().UpdateBonusLevelProgress(2026, 2, 1); });
  FindItems(3);
  WaitUntil(
      "the loss", [&] { return CanTap("getSecondsButton"); }, 110);
  EXPECT_EQ(SecondsLeft(), 0);
  EXPECT_TRUE(Shows("Found 3 of 15"));
  EXPECT_EQ(BestResult(), 3);
  EXPECT_FALSE(StripMoves());

  BuyExtraTime();
  WaitUntil(
      "the second loss", [&] { return CanTap("getSecondsButton"); }, 60);
  // Zero seconds tell a loss by the timer from one by the strip, which would leave time on the
  // clock.
  EXPECT_EQ(SecondsLeft(), 0) << "the strip came first";

  Tap("replayButton");
  WaitForPlay();
  // A replay starts over with all 15 items to find. Leaving it without a find must not lower the
  // best result of 3.
  EXPECT_TRUE(Shows("x15"));
  EXPECT_TRUE(CountdownRuns());
  Back();
  Tap("buttonHome");
  WaitForScene("Main");
  EXPECT_EQ(BestResult(), 3);
  EXPECT_FALSE(DataController::Data().isStartBonusLevel);
}

TEST_F(ClassicBonus, ALossByTheStripStopsTheTimerAndAVideoSendsTheStripBackAMinute) {
  PlayFebruary();
  LeaveTheStrip(5);
  // The two finds have to fit into the five seconds that the strip was left.
  FindItems(2);
  WaitForTarget("getSecondsButton");
  const float end = StripX();
  EXPECT_EQ(BestResult(), 2);
  EXPECT_THAT(ReportedEvents(), testing::Contains("BonusMonthDone"));
  Back();
  // The timer stands although it had most of its time left, and the back key opens no pause popup
  // over the loss screen.
  EXPECT_FALSE(CountdownRuns() || CanTap("buttonContinue"));

  BuyExtraTime();
  // Distance over speed gives the seconds until the strip ends. The half second allows for the
  // frames that ran before play was ready again.
  EXPECT_NEAR((StripX() - end) / Strip().speed, 60, 0.5);
  EXPECT_GE(SecondsLeft(), 59);
  EXPECT_TRUE(CountdownRuns());

  // At thirty times the speed, the bought minute passes in about two seconds.
  Strip().speed *= 30;
  WaitForTarget("getSecondsButton");
  Tap("homeButton");
  WaitForScene("Main");
}

TEST_F(ClassicBonus, AWonLevelCannotBeLost) {
  PlayFebruary();
  FindItems(15);
  // A strip that still moved after the win would reach its end well within the three seconds
  // below.
  Strip().speed *= 1000;
  Back();
  Back();
  Wait(3);
  EXPECT_TRUE(Shows(Texts::Texts_bonus_brilliant()));
  EXPECT_FALSE(Shows(Texts::Texts_timeisup()) || CountdownRuns());
  Tap("homeButton");
  WaitForScene("Main");
}

TEST_F(ClassicBonus, AHintCollectsItsItemOnceAndNotBehindThePausePopup) {
  PlayFebruary([] { DataController::Data().SetBonusHintCount(2); });
  // The level is zoomed in first, so the hint has to work on an enlarged picture as well.
  Pinch(ScreenMiddle(), 200, 400);
  Tap("buttonHint");
  Tap("buttonHint");
  Tap("HintItemButton");
  EXPECT_TRUE(StripMoves());
  EXPECT_TRUE(Shows("x14") && Shows("1/15"));
  // Two taps on the button and one on the item took a single hint, 2 - 1 = 1.
  EXPECT_EQ(DataController::Data().BonusHintCount(), 1);

  Tap("buttonHint");
  // The pause falls between the hint and its find. The count stays at 1 behind the popup and moves
  // to 2 after Continue.
  Back();
  EXPECT_FALSE(StripMoves());
  EXPECT_TRUE(Shows("1/15"));
  Tap("buttonContinue");
  WaitForText("2/15");

  // Both hints are spent by now, so this one is paid for with a video.
  Tap("buttonHint");
  WatchVideo();
  WaitForText("3/15");
  EXPECT_TRUE(StripMoves() && CountdownRuns());
}

TEST_F(ClassicBonus, APauseOnTheCountdownsLastNumberHoldsTheLevel) {
  StartWithFebruaryFinished();
  ChooseFebruary();
  WaitForCountdown();
  // The wait puts the back press on the last number. Here the pause popup does open, so the level
  // must not start behind it and has to start with Continue.
  Wait(3.6);
  Back();
  EXPECT_FALSE(CountdownRuns() || StripMoves());
  Tap("buttonContinue");
  EXPECT_TRUE(CountdownRuns() && StripMoves());
}

TEST_F(ClassicBonus, ABundleOfTenCopiesIsPlayedAndEndsByTheTimer) {
  StartWithFebruaryFinished();
  ChooseFebruary();
  WaitForCountdown();
  // The bundle is on the disk once the countdown shows, so the game can be closed and the file
  // edited for the next start.
  Quit();
  EditBundle(dataFolder / "BonusBundles/Android/bonus/2026_2", [](nlohmann::json& asset) {
    // Keeps the items at indices 0 to 9.
    asset["items"].erase(asset["items"].begin() + 10, asset["items"].end());
  });

  StartWithFebruaryFinished();
  ChooseFebruary();
  WaitForPlay();
  FindItems(10);
  Wait(1);
  // The goal stays at 15 with ten items in the bundle, so five remain and the level runs on until
  // the timer ends.
  EXPECT_TRUE(Shows("x5") && Shows("10/15"));
  WaitUntil(
      "the timer's end", [&] { return CanTap("getSecondsButton"); }, 120);
  EXPECT_TRUE(Shows("Found 10 of 15"));
  EXPECT_EQ(BestResult(), 10);
}

TEST_F(ClassicBonus, AFileThatIsNoBundleIsReplacedByTryAgain) {
  // The file is placed where the level is looked for, before the game starts. The store is up, so
  // a retry can load the level once this file no longer stands in for it.
  Files::Write(dataFolder / "BonusBundles/Android/bonus/2026_2", LevelBundle("unreadable"));
  StartWithFebruaryFinished();
  ChooseFebruary();
  Tap("TryAgain");
  WaitForCountdown();
}

TEST_F(ClassicBonus, APickInTheStorageCostsOneVideoInEitherEra) {
  for (const int year : {2022, 2023}) {
    options.now = DateTime(year, 3, 14, 10, 0, 0);
    StartAsRegular([year] { FinishMonth(year, 2); });
    Tap("ButtonStorage");
    Tap("buttonPlay");
    // The choice stays pending for ten seconds before the video is watched, and that one video has
    // to be enough.
    Wait(10);
    WatchVideo();
    WaitForCountdown();
    EXPECT_FALSE(CanTap("dialogOk") || CountdownRuns());
    EXPECT_EQ(BonusLevelManager::SelectedBonusLevel().Year, year);
    Quit();
  }
}

// The daily, classic bonus and ZoomIt levels, which load as the normal ones do.
class MonthLevelLoading : public BonusJourney {
 protected:
  static void SetStoreFault(services::Fault fault) {
    Platform::Get<services::LocalServices>().SetFault(services::Service::ObjectStore, fault);
  }
  // The count keeps growing, so compare it with an earlier reading.
  static int StoreRequests() {
    return Platform::Get<services::LocalServices>().RequestCount(services::Service::ObjectStore);
  }

  // Opens a month's level of the mode while the store is down, up to the load-error popup.
  void OpenWithTheStoreDown(std::string_view mode, const std::function<void()>& play) {
    // The mode is switched before the start, and the store goes down after it, so the calendar
    // still opens and the level's own load is what fails.
    if (mode == "ZoomIt") SwitchToZoomIt();
    StartWithFebruaryFinished();
    SetStoreFault(services::Fault::Down);
    play();
    WaitPastAds("TryAgain");
  }
};

TEST_F(MonthLevelLoading, OnceTheStoreIsBackTryAgainAsksForTheLevelAtOnceInEveryMode) {
  struct Mode {
    const char* name;
    std::function<void()> play;
    std::function<bool()> isPlayed;
  };
  // Each entry opens its level and tells by a text on screen that it has been loaded.
  const Mode modes[] = {
      {"daily",
       [this] {
         TapDay(13);
         Tap("_buttonPlay");
       },
       [this] { return Shows("Stage 1/3"); }},
      {"classic bonus", [this] { ChooseFebruary(); },
       [this] { return Shows(Texts::Texts_bonusHint()); }},
      {"ZoomIt", [this] { ChooseFebruary(); }, [this] { return Shows("0/75"); }},
  };
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    OpenWithTheStoreDown(mode.name, mode.play);

    SetStoreFault(services::Fault::None);
    const int earlierRequests = StoreRequests();
    const double tapped = Time::Now();
    Tap("TryAgain");
    WaitUntil("the store asked", [&] { return StoreRequests() > earlierRequests; });
    // The request has to leave between 0.5 and 1.5 seconds after the tap, so a retry does not sit
    // out a longer pause left from the failed tries.
    EXPECT_NEAR(Time::Now() - tapped, 1, 0.5);
    WaitUntil("the level", mode.isPlayed);
    EXPECT_LT(Time::Now() - tapped, 3);
    Quit();
  }
}

TEST_F(MonthLevelLoading, ARefusedBundleIsNamedInTheLogByItsKeyInEveryMode) {
  struct Mode {
    const char* name;
    std::function<void()> play;
    // The bundle's key in the store and below its folder on the device.
    std::function<std::string()> key;
    // A pointer to a member, because the folder can be read only from the service of the running
    // game.
    std::filesystem::path DigitalOceanSpacesService::*folder;
  };
  const Mode modes[] = {
      {"daily",
       [this] {
         TapDay(13);
         Tap("_buttonPlay");
       },
       [] { return DataController::Instance()->DailyLevelUrl; },
       &DigitalOceanSpacesService::DailyAssetBundleDir},
      {"classic bonus", [this] { ChooseFebruary(); }, [] { return "Android/bonus/2026_2"; },
       &DigitalOceanSpacesService::BonusAssetBundleDir},
      {"ZoomIt", [this] { ChooseFebruary(); }, [] { return "Android/bonus/2026_2_75"; },
       &DigitalOceanSpacesService::BonusAssetBundleDir},
  };
  // Counts across the modes, since the log is not emptied between the starts.
  int refusals = 0;
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    OpenWithTheStoreDown(mode.name, mode.play);

    const auto& service = *LoadAbController::Instance().DigitalOceanService;
    // The bundle unpacks and its background decodes, but 3.png holds plain text. The store stays
    // down, so the retry can take the level only from this file.
    Files::Write(PathOfKey(service.*mode.folder, mode.key()),
                 ZipBytes({{"p.png", *Resources::ReadFile("icons/star.png")},
                           {"3.png", "no picture"},
                           {"Bundle.asset", R"({"type": "LevelData", "background": "p.png",
                             "items": [{"id": "a", "spriteLevel": "3.png", "spriteUi": "p.png"}]})"}}));
    Tap("TryAgain");
    // The second lets the tapped popup go, so the next wait finds the popup of the new refusal.
    Wait(1);
    WaitForTarget("TryAgain");
    EXPECT_EQ(LogCount("is not played"), ++refusals);
    // The whole sentence is matched, so the key ending in 2026_2 does not also count the one
    // ending in 2026_2_75.
    EXPECT_EQ(
        LogCount("The level " + mode.key() + " is not played: its picture 3.png does not decode"),
        1);
    Quit();
  }
}

}  // namespace
}  // namespace lookwell
