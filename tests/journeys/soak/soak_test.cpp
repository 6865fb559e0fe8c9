// Brief by default. scripts/soak runs them at length, through the variables read below.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "daily/daily_challenge_manager.h"
#include "data/config/config_manager.h"
#include "engine/objects/world.h"
#include "engine/time/time.h"
#include "foundation/scene_names.h"
#include "journeys/soak/random_player.h"
#include "play/play_controller.h"
#include "support/bonus_journey.h"
#include "support/full_disk.h"

namespace lookwell {
namespace {

// A variable that is set but holds no number gives 0, not the fallback, since atoi returns 0 for
// it.
int Setting(const char* variable, int fallback) {
  const char* value = std::getenv(variable);
  return value ? std::atoi(value) : fallback;
}

const int kSeed = Setting("LOOKWELL_SOAK_SEED", 1);
const int kFrames = Setting("LOOKWELL_SOAK_FRAMES", 6000);
const int kLevels = Setting("LOOKWELL_SOAK_LEVELS", 3);
const int kDays = Setting("LOOKWELL_SOAK_DAYS", 1);

// What must never go down.
struct Achievements {
  // Adds up the completed stages of every day from January 1 to March 31, 2026, and takes the
  // level number and February's best bonus result as they stand. Progress in other months goes
  // unnoticed.
  static Achievements Current() {
    Achievements now{.level = DataController::Data().LevelNumber()};
    auto& daily = DailyChallengeData::Current();
    for (DateTime day(2026, 1, 1); day.Month() < 4; day = day.AddDays(1)) {
      now.stages += daily.GetDailyLevel(day).CompletedStages;
    }
    now.bestBonus = daily.GetBonusLevel(2026, 2).MaxFoundDifferences;
    return now;
  }

  bool Include(const Achievements& earlier) const {
    return level >= earlier.level && stages >= earlier.stages && bestBonus >= earlier.bestBonus;
  }

  int level = 0;
  int stages = 0;
  int bestBonus = 0;
};

class Soak : public BonusJourney {
 protected:
  static services::LocalServices& Servers() { return Platform::Get<services::LocalServices>(); }

  void StartIn(const std::string& scene) {
    const Vec2 screens[] = {{1080, 1920}, {720, 1600}, {768, 1024}};
    options.screen = screens[player.Below(3)];
    options.seed = kSeed;
    if (scene == SceneNames::kMain) {
      options.locale = "de_DE";
      Start();
    } else if (scene == SceneNames::kNormalLevel) {
      // Not through PlayLevel: on level 1 the tutorial hides the pause button that it waits for.
      StartAtLevel(1 + player.Below(5));
      DataController::Data().SetBonusHintCount(player.Below(3));
      Tap("ButtonPlay");
    } else if (scene == SceneNames::kDailyChallenge) {
      StartWithFebruaryFinished();
    } else if (scene == SceneNames::kDailyLevel) {
      StartAsRegular([] { FinishMonth(2026, 3, {14}); });
      Tap("DailyLevelBtn");
    } else {
      if (scene == SceneNames::kZoomItLevel) SwitchToZoomIt();
      PlayFebruary();
    }
    WaitForScene(scene);
  }

  // The mischief runs between the player's moves.
  void PlayAtRandom(int frames, const Action& mischief = {}) {
    Achievements reached = Achievements::Current();
    for (int played = 0; played < frames;) {
      // One act runs a varying number of frames, so the budget is spent by the frame count. It is
      // read anew each round, and again before a restart, so that whatever the restart does to the
      // count stays out of the sum.
      const auto start = Time::FrameCount();
      if (mischief) mischief();
      player.Act(Game());
      played += Time::FrameCount() - start;
      if (Game().HasQuit()) {
        // The disk gets its room back first, so that both saves can be written before the restart
        // loads them.
        fullDisk.reset();
        DataController::SaveData(false);
        Progress().Save();
        Restart();
      }
      // Compares with the previous act, not with the start, so a loss shows up at the act that
      // caused it. A failed ASSERT returns from this function only; the calling test goes on.
      const Achievements before = std::exchange(reached, Achievements::Current());
      ASSERT_TRUE(reached.Include(before)) << "Progress went backwards in " << Look().scene;
    }
  }

  // Takes the most direct way out that each screen offers, and the back key where there is none.
  void ReachTheMenu() {
    // The order is a ranking: with both a dialog's button and a home button in reach, the dialog's
    // is tapped.
    constexpr const char* kWaysOut[] = {"dialogOk",   "adClose",    "AcceptBtn",
                                        "saveBtn",    "homeBtn",    "_buttonHome",
                                        "buttonHome", "homeButton", "Home"};
    const auto isInMenu = [&] { return Look().scene == SceneNames::kMain && CanTap("ButtonPlay"); };
    for (int step = 0; step < 40; ++step) {
      Wait(1);
      if (isInMenu()) return;
      const auto way = std::ranges::find_if(kWaysOut, [&](auto name) { return CanTap(name); });
      way == std::end(kWaysOut) ? Back() : Tap(Look().Targets(*way).front().rect.Center());
    }
    WaitUntil("the menu", isInMenu, 0);
  }

  void WinALevel() {
    const int level = DataController::Data().LevelNumber();
    Tap("ButtonPlay");
    WaitUntil("a picture", [&] { return CanTap("adClose") || CanTap("TouchArea"); });
    if (CanTap("adClose")) CloseAd();
    Wait(1);
    // The tutorial hides the pause button until its taps and its pinch are done.
    for (int step = 0; step < 5 && !CanTap("buttonPause"); ++step) {
      CanTap("HiddenItemView") ? Tap("HiddenItemView") : Pinch(ScreenMiddle(), 150, 400);
      Wait(1);
    }
    FindTheRest();
    EXPECT_EQ(DataController::Data().LevelNumber(), level + 1);
  }

  // Up to the result, past an interstitial, the review prompt and the daily challenge's invitation.
  void FindTheRest() {
    const auto& play = *World::Current().Find<PlayController>();
    FindItems(play.ItemsToFind() - play.FoundAmount());
    Wait(3);
    for (const char* obstacle : {"adClose", "dialogOk", "tryLaterBtn"}) {
      if (CanTap(obstacle)) Tap(obstacle);
      Wait(0.5);
    }
  }

  // StartIn, the acts and the mischief draw from this one sequence, so an extra draw in any of
  // them changes all that follows for the same seed.
  RandomPlayer player{static_cast<unsigned>(kSeed)};
  std::optional<FullDisk> fullDisk;
};

class RandomPlay : public Soak, public testing::WithParamInterface<const char*> {};

TEST_P(RandomPlay, LeadsToNoDeadEnd) {
  StartIn(GetParam());
  PlayAtRandom(kFrames);
  ReachTheMenu();
  WinALevel();
}

TEST_P(RandomPlay, LosesNothingWhileServersAndTheDiskFail) {
  using services::Fault;
  using services::Service;
  constexpr Service kServices[] = {Service::ObjectStore, Service::Analytics, Service::Probe,
                                   Service::RemoteConfig};
  constexpr Fault kFaults[] = {Fault::None,   Fault::None,    Fault::Down,
                               Fault::CutOff, Fault::Garbage, Fault::Stall};
  StartIn(GetParam());
  PlayAtRandom(kFrames, [&] {
    // Seven acts in eight leave the faults as they are, so a fault usually lasts for several acts.
    if (player.Below(8) > 0) return;
    // Set before the loop, so that one stalled service is enough to turn it off and a later
    // healthy one cannot turn it back on.
    Game().waitsForBackgroundWork = true;
    for (const Service service : kServices) {
      const Fault fault = kFaults[player.Below(std::size(kFaults))];
      if (fault == Fault::Stall) Game().waitsForBackgroundWork = false;
      Servers().SetFault(service, fault);
    }
    fullDisk.reset();
    if (player.Below(4) == 0) fullDisk.emplace();
  });
  fullDisk.reset();
  for (const Service service : kServices) Servers().SetFault(service, Fault::None);
  Game().waitsForBackgroundWork = true;
  ReachTheMenu();
  WinALevel();

  const int level = DataController::Data().LevelNumber();
  // Reads the level back from storage, which tells a saved win from one held in memory.
  Restart();
  EXPECT_EQ(DataController::Data().LevelNumber(), level);
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Values(SceneNames::kMain, SceneNames::kNormalLevel,
                                         SceneNames::kDailyChallenge, SceneNames::kDailyLevel,
                                         SceneNames::kBonusLevel, SceneNames::kZoomItLevel),
                         [](const auto& scene) { return std::string(scene.param); });

// Plays in a forked child that reports its progress through a pipe after each move, kills it, then
// starts the game here from what it left on disk. What the child last reported must still be
// there. The rounds share the saved game, so each goes on from the one before.
TEST_F(Soak, AGameKilledAtAnyMomentKeepsWhatItHadReached) {
  StartAtLevel(2);
  Quit();
  for (int round = 0; round < kLevels; ++round) {
    int news[2];
    ASSERT_EQ(pipe(news), 0);
    const pid_t child = fork();
    if (child == 0) {
      // Any button but the way home, so that it gets on.
      Start();
      for (const auto isWayHome =
               [](const auto& target) {
                 // Without its first letter the word matches both "homeBtn" and "buttonHome".
                 return target.name.find("ome") != std::string::npos || target.name == "buttonYes";
               };
           ;) {
        const auto targets = Look().targets;
        const auto items = Look().Targets("HiddenItemView");
        const auto& choice = items.empty() ? targets : items;
        const auto* target = choice.empty() ? nullptr : &choice[player.Below(choice.size())];
        target && !isWayHome(*target) ? Tap(target->rect.Center()) : Wait(0.5);
        const Achievements reached = Achievements::Current();
        // Three ints are far below the size up to which a pipe takes a write in one piece, so a
        // kill leaves no half record. The struct has to stay small and free of pointers for this
        // to work.
        if (write(news[1], &reached, sizeof reached) < 0) _exit(1);
      }
    }
    // The child must hold the last writing end: with one still open here, the draining loop below
    // would never see the end of the pipe and would block.
    close(news[1]);
    Achievements reported;
    const auto listen = [&] { return read(news[0], &reported, sizeof reported) > 0; };
    // Between 20 and 169 moves. These draws also move the parent's generator on, so the next
    // child, which starts with a copy of it, plays differently.
    for (int moves = 20 + player.Below(150); moves > 0; --moves) ASSERT_TRUE(listen());
    // Up to 4999 microseconds more, so that the kill can fall in the middle of a move or a save.
    std::this_thread::sleep_for(std::chrono::microseconds(player.Below(5000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Empties the pipe, so that the record kept is the child's last and not merely the one read
    // before the kill.
    while (listen()) {
    }
    close(news[0]);

    Start();
    EXPECT_TRUE(Achievements::Current().Include(reported)) << "Round " << round;
    Quit();
  }
}

TEST_F(Soak, LevelFollowsLevel) {
  SetRemoteValues("{}");
  PlayLevel(1);
  for (int level = 1; level <= kLevels; ++level) {
    WaitForPlay();
    FindTheRest();
    ASSERT_EQ(DataController::Data().LevelNumber(), level + 1);
    Tap("nextButton");
  }
}

TEST_F(Soak, TheDaysOfAMonthLeadToItsBonusLevel) {
  std::set<int> openDays;
  for (int day = 1; day <= kDays; ++day) openDays.insert(day);
  StartInCalendar([&] { FinishMonth(2026, 2, openDays); });
  Tap("_buttonPreviousMonth");
  // Each day's last win leads back to where the loop waits for the next play button; after the
  // last day the bonus level's own button is tapped instead.
  for (const int day : openDays) {
    WaitForTarget("_buttonPlay");
    TapDay(day);
    Tap("_buttonPlay");
    for (int stage = 1; stage <= Config::LevelStages(); ++stage) {
      WaitForPlay();
      FindTheRest();
      Tap("nextButton");
    }
  }
  Tap("playBtn");
  WaitForScene(SceneNames::kBonusLevel);
  WaitForPlay();
  FindTheRest();
  EXPECT_EQ(Progress().GetBonusLevel(2026, 2).MaxFoundDifferences, 15);
}

}  // namespace
}  // namespace lookwell
