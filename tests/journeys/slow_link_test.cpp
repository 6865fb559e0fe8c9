#include <gmock/gmock.h>

#include <sstream>

#include "app/driver/drive_commands.h"
#include "content/bundles/ab_requests.h"
#include "engine/objects/world.h"
#include "engine/resources.h"
#include "engine/time/time.h"
#include "localization/texts.h"
#include "support/level_journey.h"
#include "support/slow_store.h"
#include "support/zip_bytes.h"

namespace lookwell {
namespace {

using testing::HasSubstr;

constexpr int kLevel = 8;

// A player at level 8, whose store has nothing else, and that level's bundle only once the test
// puts it there.
class SlowLinkJourneyThreads : public LevelJourney {
 protected:
  SlowLinkJourneyThreads() {
    options.beforeBoot = [this] {
      Platform::Get<AppSettings>().objectStore.endpoint = store.Endpoint();
    };
  }

  // Once the game has started, which reads the resources. The filler makes the bundle larger.
  void PutLevel(int bytesPerSecond, std::size_t fillerBytes = 0) {
    bundle = ZipBytes({{"p.png", *Resources::ReadFile("icons/star.png")},
                       {"filler", SlowStore::Noise(fillerBytes)},
                       {"Bundle.asset", R"({"type": "LevelData", "background": "p.png",
                         "items": [{"id": "a", "spriteLevel": "p.png", "spriteUi": "p.png"}]})"}});
    store.Put(Key(), {.bytes = bundle, .bytesPerSecond = bytesPerSecond});
  }

  static std::string Key() { return "Android/" + LevelAbRequest::GetKey(kLevel); }

  // Game seconds from a tap on the target until the store is next asked for the level.
  double SecondsFromATapUntilAGet(std::string_view target) {
    WaitForTarget(target);
    const int earlierGets = store.Gets(Key());
    const double start = Time::Now();
    Tap(Look().Targets(target).front().rect.Center());
    WaitUntil("a GET of the level", [&] { return store.Gets(Key()) > earlierGets; });
    return Time::Now() - start;
  }

  // The curtain says "Loading…" under its spinner and shows no progress.
  static bool ShowsABar() {
    const GameObject* curtain = World::Current().PersistentRoot().Find("TransitionScreen");
    return curtain && curtain->Find("progressBar");
  }

  SlowStore store;
  std::string bundle;
};

TEST_F(SlowLinkJourneyThreads, ADownloadHoldsGameTimeOnlySoLongAndOnPaceArrivesWithoutThePopup) {
  StartAtLevel(kLevel);
  // About twenty-five seconds at 7 KB a second, so that the watchdog sees it on its way.
  PutLevel(7'000, 170'000);
  Game().longestHold = std::chrono::seconds(1);
  const int earlierGets = store.Gets(Key());
  Tap("ButtonPlay");
  Wait(3);
  EXPECT_LT(store.BodyBytesSent(), bundle.size());
  WaitUntil("some of the bundle", [&] { return store.BodyBytesSent() > 0; });
  EXPECT_TRUE(Shows(Texts::Text_loading()));
  EXPECT_FALSE(ShowsABar());

  WaitUntil(
      "the level", [&] { return CanTap("buttonPause") || CanTap("TryAgain"); }, 60);
  EXPECT_FALSE(CanTap("TryAgain"));
  EXPECT_EQ(store.Gets(Key()), earlierGets + 1);
}

TEST_F(SlowLinkJourneyThreads, ADripThatCannotEndGetsThePopupAtTwentySecondsAndHomeLeaves) {
  StartAtLevel(kLevel);
  store.Put(Key(), {.bytes = SlowStore::Noise(100'000), .bytesPerSecond = 2});
  Game().longestHold = std::chrono::seconds(1);
  SecondsFromATapUntilAGet("ButtonPlay");
  const double start = Time::Now();
  WaitPastAds("TryAgain");
  EXPECT_NEAR(Time::Now() - start, 20, 1.5);
  EXPECT_GT(store.BodyBytesSent(), 0u);
  Tap("Home");
  WaitForTarget("ButtonPlay");
}

TEST_F(SlowLinkJourneyThreads, TryAgainAndANewOpeningAskTheStoreAtOnce) {
  StartAtLevel(kLevel);
  store.Put(Key(), {.bytes = "<Error><Code>Trouble</Code></Error>", .status = 500});
  Tap("ButtonPlay");
  WaitPastAds("TryAgain");
  Tap("Home");
  EXPECT_LT(SecondsFromATapUntilAGet("ButtonPlay"), 1);

  // The store is back: Try again asks a second after the tap, and the level comes.
  WaitPastAds("TryAgain");
  PutLevel(0);
  const double tapped = Time::Now();
  EXPECT_NEAR(SecondsFromATapUntilAGet("TryAgain"), 1, 0.5);
  WaitForPlay();
  EXPECT_LT(Time::Now() - tapped, 3);
}

TEST_F(SlowLinkJourneyThreads, AStoreInTroubleIsAskedForALevelAtMostTenTimesInTwentySeconds) {
  const std::string errorPage = "<Error><Code>Trouble</Code></Error>";
  const std::pair<const char*, std::optional<SlowStore::Object>> cases[] = {
      {"500", SlowStore::Object{.bytes = errorPage, .status = 500}},
      {"403", SlowStore::Object{.bytes = errorPage, .status = 403}},
      {"404", std::nullopt},
      {"a cut body", SlowStore::Object{.bytes = SlowStore::Noise(100'000), .cutAfter = 1'000}},
      {"a redirect loop", SlowStore::Object{.redirectsToItself = true}},
  };
  // The key comes from a running game's catalogue.
  StartAtLevel(kLevel);
  const std::string key = Key();
  Quit();
  for (const auto& [name, answer] : cases) {
    SCOPED_TRACE(name);
    if (answer) store.Put(key, *answer);
    const int earlierGets = store.Gets(key);
    const int earlierWaits = LogCount(key + " is not asked for again");
    StartAtLevel(kLevel);
    Tap("ButtonPlay");
    WaitPastAds("TryAgain");
    WaitForText("The level could not be loaded");
    EXPECT_GE(store.Gets(key) - earlierGets, 2);
    EXPECT_LE(store.Gets(key) - earlierGets, 10);
    // Each wait after a failed GET is told once, however many downloads it turns away.
    EXPECT_LE(LogCount(key + " is not asked for again") - earlierWaits,
              store.Gets(key) - earlierGets);
    Quit();
  }
}

TEST_F(SlowLinkJourneyThreads, WhatTheStoreAnswersForALevelIsSaidInTheLevelsOneWarning) {
  StartAtLevel(kLevel);
  const std::string key = Key();
  const std::string level = LevelAbRequest::GetKey(kLevel);
  Quit();
  const std::string notPlayed = "The level " + level + " is not played: ";
  const std::string lastGet = "The level " + level +
                              " has not loaded in 20 s: no bytes of it are coming; at its last " +
                              "GET the store answers ";
  const std::pair<SlowStore::Object, std::string> cases[] = {
      {{.bytes = "<Error><Code>NoSuchKey</Code><Message>The key does not exist.</Message></Error>",
        .status = 404},
       "The level " + level + " is not in the store: it answers 404 NoSuchKey"},
      {{.bytes = SlowStore::Noise(300'000)}, notPlayed + "it is no zip"},
      {{.bytes = ""}, notPlayed + "it is empty"},
      {{.bytes = ZipBytes({{"big", std::string((128 << 20) + 1, '\0')}})},
       notPlayed + "its entry big unpacks to 134217729 bytes, past the 134217728 bytes that all "
                   "its entries may hold together"},
      {{.bytes = "<Error><Code>SlowDown</Code><Message>Slow down.</Message></Error>",
        .status = 503},
       lastGet + "503 SlowDown"},
      {{.bytes = SlowStore::Noise(1'000), .missingBytes = 100'000},
       lastGet + "200, then its reply breaks off: Transferred a partial file (1000 of 101000 bytes "
                 "came)"},
  };
  for (const auto& [answer, warning] : cases) {
    SCOPED_TRACE(warning);
    store.Put(key, answer);
    const int earlierLines = LogCount("The level " + level);
    const int earlierWrites = LogCount("Success download bundle: " + key);
    StartAtLevel(kLevel);
    Tap("ButtonPlay");
    WaitPastAds("TryAgain");
    WaitForText("The level could not be loaded");
    EXPECT_EQ(LogCount(warning), 1);
    EXPECT_EQ(LogCount("The level " + level) - earlierLines, 1);
    // A file that is no bundle is refused once the player's download has brought it, not fetched
    // again and again; the menu may have fetched it before.
    EXPECT_LE(LogCount("Success download bundle: " + key) - earlierWrites, 2);
    Quit();
  }
}

TEST_F(SlowLinkJourneyThreads, TheEndOfTheInputEndsACommandThatADripHoldsUp) {
  StartAtLevel(kLevel);
  PutLevel(20);
  Tap("ButtonPlay");
  std::istringstream input("wait 100000\n");
  std::ostringstream answers;
  AnswerCommands(Game(), input, answers);
  EXPECT_THAT(answers.str(), HasSubstr(R"("ok":false)"));
  EXPECT_LT(store.BodyBytesSent(), bundle.size());
}

}  // namespace
}  // namespace lookwell
