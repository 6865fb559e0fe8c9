/*
 * Plays normal levels from start to win or loss and follows what comes after: ads, popups, replay,
 * the next level and the end of the list. PlayLevel leads into a level, FindItems and the miss
 * helpers decide it, and WaitPastAds gets through to the button a test needs next. Results are
 * read from the screen, the save and the reported events. Remote values and service faults are set
 * before the run they are meant for.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/level/built_in_levels.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/async/scheduler.h"
#include "engine/core/event.h"
#include "localization/texts.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "play/flow/daily_challenge_entry.h"
#include "support/level_journey.h"
#include "support/reported_events.h"

namespace lookwell {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class NormalLevel : public LevelJourney {
 protected:
  // Compares whole names, so "cross_promo_jigsaw_pressed" does not also count its "_red" variant.
  static int TimesReported(const std::string& name) {
    return std::ranges::count(ReportedEvents(), name);
  }
};

// Stands in for the device's haptics and keeps the types in the order they were played.
struct RecordingHaptics : Haptics {
  void Play(HapticType type) override { played.push_back(type); }

  std::vector<HapticType> played;
};

TEST_F(NormalLevel, AWinLeadsOnIntoADownloadedLevelAndSurvivesARestart) {
  PlayLevel(2);
  int level = 2;
  // Runs until a level that is not built in has been won. The increment still follows that win, so
  // level ends one past it: if 5 were the last built-in level, 2 to 6 would be won, level would be
  // 7, and 7 - 2 gives the five wins.
  for (bool wasBuiltIn = true; wasBuiltIn; ++level) {
    wasBuiltIn = BuiltInLevels::Contains(level);
    EXPECT_TRUE(Shows(Texts::Game_level(level)));
    FindItems(15);
    EXPECT_TRUE(Shows("15/15"));
    WaitUntil("the win", [&] { return DataController::Data().LevelNumber() > level; });
    WaitPastAds(level == 4 ? "tryLaterBtn" : level == 5 ? "dialogOk" : "nextButton");
    // These two wins put a popup over the result, which has to go before nextButton can be tapped.
    if (level == 4 || level == 5) Back();
    Tap("nextButton");
    WaitForPlay();
  }
  EXPECT_EQ(TimesReported("Game_Flow_Win"), level - 2);
  EXPECT_EQ(TimesReported("Game_Item_Found"), 15 * (level - 2));

  Restart();
  WaitForText(Texts::Game_level(level));
}

TEST_F(NormalLevel, ALossByMissesGoesOnForAVideoAndIsWon) {
  PlayLevel(2);
  FindItems(9);
  LoseByMisses();
  EXPECT_TRUE(Shows("Found 9 of 15"));
  EXPECT_TRUE(Shows("+60 seconds"));
  // The text brings its own plus sign, so a second one must not be added in front.
  EXPECT_FALSE(Shows("++"));

  Tap("getSecondsButton");
  CloseAd();
  EXPECT_TRUE(Shows("0:00")) << "A video that is cut short earns nothing";
  Tap("getSecondsButton");
  WatchVideo();
  WaitForPlay();
  // The clock stood at 0:00 and gained 60 seconds, of which the first is already running down.
  EXPECT_EQ(SecondsLeft(), 59);
  EXPECT_TRUE(CountdownRuns());
  // The nine items found before the loss still count, so six more make fifteen.
  FindItems(6);
  WaitPastAds("nextButton");
  EXPECT_EQ(DataController::Data().LevelNumber(), 3);
}

TEST_F(NormalLevel, TheCloseOfAnAdDoesNotRestartTheClockOfAWonLevel) {
  SetRemoteValues(R"({"level_time": 20})");
  PlayLevel(8);
  FindItems(15);
  CloseAd();
  // Longer than the whole 20-second limit, so a clock set going again by the closed ad would run
  // out and be reported.
  Wait(25);
  EXPECT_EQ(TimesReported("Game_Flow_Win"), 1);
  EXPECT_EQ(TimesReported("Game_Time_Over"), 0);
}

TEST_F(NormalLevel, AReplayedLevelDoesNotMoveTheSaveOn) {
  PlayLevel(2);
  FindItems(15);
  Tap("replayButton");
  WaitForPlay();
  EXPECT_TRUE(Shows("Level 2"));
  FindItems(15);
  WaitPastAds("homeButton");
  Tap("homeButton");
  WaitForTarget("ButtonPlay");
  // The first win moved the save from 2 to 3; winning the replay must not make it 4.
  EXPECT_TRUE(Shows("Level 3"));
}

TEST_F(NormalLevel, ItPausesByButtonBackKeyAndBackground) {
  PlayLevel(2);
  const Action continueByButton = [this] { Tap("buttonContinue"); };
  const std::pair<Action, Action> pauseAndContinue[] = {
      {[this] { Tap("buttonPause"); }, continueByButton},
      {[this] { Back(); }, [this] { Back(); }},
      {[this] {
         Game().Pause();
         Game().Resume();
       },
       continueByButton},
  };
  // Coming back from the background does not continue the game by itself: the third case still
  // needs the button.
  for (const auto& [pause, goOn] : pauseAndContinue) {
    pause();
    WaitForText("Paused");
    EXPECT_FALSE(CountdownRuns());
    goOn();
    EXPECT_TRUE(CountdownRuns());
  }
  EXPECT_EQ(TimesReported("Game_Pause_Showed"), 3);
}

TEST_F(NormalLevel, ThePausePopupsSwitchesActAtOnceAndAreKept) {
  PlayLevel(2);
  const auto haptics = std::make_shared<RecordingHaptics>();
  Platform::Provide<Haptics>(haptics);
  FindItems(1);
  Miss();
  Tap("buttonPause");
  for (const char* button : {"vibroButton", "musicButton", "buttonContinue"}) Tap(button);
  FindItems(1);
  // Two entries for three actions: the find and the miss came before the switch, and the second
  // find stayed still.
  EXPECT_THAT(haptics->played, ElementsAre(HapticType::MediumImpact, HapticType::Warning));

  Restart();
  Tap("ButtonPlay");
  WaitForPlay();
  Back();
  for (const char* label : {"Sound\non", "Music\noff", "Vibration\noff"}) WaitForText(label);
}

TEST_F(NormalLevel, TheFourthWinInvitesToTheDailyChallenge) {
  PlayLevel(4);
  int requests = 0;
  DailyChallengeEntry::Requested().Subscribe(Lifetime::Process(), [&requests] { ++requests; });
  FindItems(15);
  WaitPastAds("continueBtn");
  Tap("continueBtn");
  EXPECT_EQ(requests, 1);
}

TEST_F(NormalLevel, TheFifthWinAsksForAReviewOnceInARun) {
  PlayLevel(5);
  FindItems(15);
  WaitPastAds("dialogOk");
  Tap("dialogOk");
  Tap("replayButton");
  WaitForPlay();
  FindItems(15);
  WaitPastAds("nextButton");
  // Gives a second prompt time to appear before its absence is checked.
  Wait(1);
  EXPECT_FALSE(CanTap("dialogOk"));
}

TEST_F(NormalLevel, TheReviewPromptEndsWithATapOnAStar) {
  PlayLevel(5);
  FindItems(15);
  WaitPastAds("dialogOk");
  EXPECT_EQ(Look().Targets("reviewStar").size(), 5u);
  Tap("reviewStar");
  EXPECT_FALSE(CanTap("dialogOk") || CanTap("reviewStar"));
  EXPECT_TRUE(CanTap("nextButton"));
}

TEST_F(NormalLevel, AfterTheLastLevelNextOffersOtherGames) {
  // This first run serves to learn how many levels there are; the level itself is played in a new
  // one.
  StartAtLevel(2);
  Wait(1);
  const int lastLevel = ConfigManager::NormalLevelsCount();
  Quit();
  PlayLevel(lastLevel);
  FindItems(15);
  WaitPastAds("nextButton");
  Tap("nextButton");
  WaitForText("You have completed every level!");

  Tap("buttonMoreGames");
  // The first tap is reported with "_red" and the second without, while both open the link.
  Tap("buttonGet");
  Tap("buttonGet");
  EXPECT_THAT(Game().OpenedLinks(), ElementsAre(EndsWith("/jigsaw"), EndsWith("/jigsaw")));
  EXPECT_EQ(TimesReported("cross_promo_jigsaw_pressed_red"), 1);
  EXPECT_EQ(TimesReported("cross_promo_jigsaw_pressed"), 1);
  Back();
  Tap("buttonOk");
  WaitForTarget("homeButton");
}

TEST_F(NormalLevel, PastTheLastLevelOfTheCachedListOfflineComeTheBuiltInKeysAndTheLoadError) {
  StartAtLevel(2);
  // The count must come from the remote list, and that list has to have arrived before the next
  // run goes offline.
  WaitUntil("the catalogue", [] {
    return ConfigManager::LevelOrderConfig().State == BaseConfig::ConfigState::FromRemote;
  });
  const int lastLevel = ConfigManager::NormalLevelsCount();
  Quit();

  options.beforeBoot = [] {
    for (const auto service : {services::Service::ObjectStore, services::Service::RemoteConfig})
      Platform::Get<services::LocalServices>().SetFault(service, services::Fault::Down);
  };
  StartAtLevel(lastLevel + 1);
  // The built-in keys are added behind the cached list. With 100 cached levels the count would be
  // 111, and level 101 would be the first built-in key.
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), lastLevel + 11);
  EXPECT_EQ(ConfigManager::LevelOrderConfig().GetPath(lastLevel + 1),
            "content/hamsters/hamsters_1");
  Tap("ButtonPlay");
  // The level has a key, so the list is not at its end, but its content cannot be fetched while
  // the store is down.
  WaitForText("The level could not be loaded");
  EXPECT_FALSE(Shows("You have completed every level!"));
}

}  // namespace

}  // namespace lookwell
