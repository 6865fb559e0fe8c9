/*
 * Checks when interstitial ads are shown and when they are held back, with each outcome written as
 * a string of pluses and minuses. The fixture boots the ad classes on a test device under a
 * virtual clock, and Request asks for ads in a row while a subscriber notes the ones shown. Counts
 * carry over from one Request to the next within a boot, so the order of calls in a test matters.
 */
#include <gtest/gtest.h>

#include "ads/ads_controller.h"
#include "ads/ads_manager.h"
#include "ads/um_ads_controller.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/time/clock.h"
#include "platform/preferences.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

using enum InterstitialReason;

// The rules over the dummy providers, which show and close an ad inside the call.
class Pacing : public testing::Test {
 protected:
  // The members below are built before this body runs, so Boot can rely on the device and the
  // level.
  Pacing() { Boot(); }

  void Boot() {
    Clock::SetVirtual(DateTime(2026, 3, 14, 10, 0, 0));
    GameObject::Create("ads").Add<UMAdsController>();
    // Reads the level afresh at each call, so a test can change it between requests without a
    // reboot.
    AdsManager::Init([this] { return level; });
    AdsController::Init();
    AdsController::InterstitialShown().Subscribe(Lifetime::Process(), [this] {
      ++shown;
      // The marker has to be on disk while the ad is up, since the player may leave the game from
      // there.
      EXPECT_NE(device.Read("Preferences.json").find(AdsManager::ADS_PAUSED_FROM_INTER),
                std::string::npos);
    });
  }

  void Reboot() {
    device.Restart();
    Boot();
  }

  // A "+" for each request that showed an ad, else a "-".
  std::string Request(InterstitialReason reason, std::size_t count,
                      void (*request)(InterstitialReason, Action) = AdsManager::ShowInter) {
    std::string outcomes;
    while (outcomes.size() < count) {
      // Clears both counters, so that an ad from the previous round is not counted again.
      int completions = shown = 0;
      request(reason, [&] { ++completions; });
      // The caller goes on exactly once, whether or not an ad came.
      EXPECT_EQ(completions, 1);
      outcomes += shown ? '+' : '-';
    }
    return outcomes;
  }

  static void SetRemote(const std::function<void(FirebaseData&)>& change) {
    // Changes a copy and sets it whole, so the values that a test does not name stay as they were.
    FirebaseData values = ConfigManager::FirebaseConfig().Data();
    change(values);
    ConfigManager::FirebaseConfig().SetData(values);
  }

  int level = 10;
  int shown = 0;
  TestDevice device;
};

TEST_F(Pacing, EachReasonFollowsItsRule) {
  // Each row gives the reason, the level and the expected outcomes, whose length is also the
  // number of requests. StartNormal at level 50 shows every third ad, while from 51 runs of ads
  // come in between.
  const std::tuple<InterstitialReason, int, std::string> cases[] = {
      {StartNormal, 3, "------"},
      {StartNormal, 4, "--+--+--+"},
      {StartNormal, 50, "--+--+"},
      {StartNormal, 51, "-+++--+--+--++++--+"},
      {AllFoundItems, 3, "--"},
      {AllFoundItems, 4, "+++"},
      {AllFoundItems, 51, "-+++--+"},
      {RestartNormal, 3, "-"},
      {RestartDaily, 4, "++"},
      {AlwaysRestartNormal, 4, "-"},
      {AlwaysRestartNormal, 5, "++"},
      {CompletedDailyStage, 1, "++"},
      {StartEvent, 10, "----"},
      {RestartEvent, 10, "-"},
      {AppLaunch, 50'000, "-"},
      {AppLaunch, 50'001, "+"},
      {EndDaily, 1, "+"},
      {Always, 1, "+"},
      {AlwaysRestartDaily, 1, "+"},
      {AllFoundItemsDaily, 1, "+"},
      {StartBonus, 10, "---"},
      {StartDaily, 10, "---"},
      {Undefined, 10, "---"},
  };
  for (const auto& [reason, atLevel, expected] : cases) {
    // Each row needs fresh counts, or the requests of the row before would shift its pattern.
    Reboot();
    level = atLevel;
    EXPECT_EQ(Request(reason, expected.size()), expected) << ToString(reason) << " at " << level;
  }
}

TEST_F(Pacing, AnAdCutsOffTheSoundEffectsOutsideTheDailyChallenge) {
  const auto& audio = dynamic_cast<RecordingAudio&>(*Host::Current().audio);
  auto& run = GameObject::Create("run").Add<DataController>();
  using Mode = DataController::GameModeType;
  // The stops are a running total: the daily ad adds none, and the other two add one each.
  for (const auto& [mode, stops] :
       {std::pair(Mode::Daily, 0), {Mode::Normal, 1}, {Mode::NewZoomItBonus, 2}}) {
    run.GameMode = mode;
    EXPECT_EQ(Request(Always, 1), "+");
    EXPECT_EQ(audio.effectStops, stops);
  }
}

TEST_F(Pacing, EarlyAndMissedRequestsCountTowardsTheNextAd) {
  level = 2;
  // Both requests come too early for an ad but are counted, so the first one at level 4 is the
  // third and shows it.
  Request(StartNormal, 2);
  level = 4;
  EXPECT_EQ(Request(StartNormal, 1), "+");
  // The missed ad counts as the first of the next three, which leaves two requests: one without an
  // ad, one with.
  AdsManager::InterNotAvailable(StartNormal);
  EXPECT_EQ(Request(StartNormal, 2), "-+");

  SetRemote([](FirebaseData& values) { values.ShowInterAfterDailyInterval = 2; });
  EXPECT_EQ(Request(CompletedDailyStage, 4), "-+-+");
}

TEST_F(Pacing, ALoyalRunEndsWhenItsLengthShrinksBelowItsCount) {
  level = 60;
  EXPECT_EQ(Request(StartNormal, 3), "-++");
  // Two ads of the run are already out, above the new length of 1. One more is shown, then the
  // ordinary wait of two requests follows.
  SetRemote([](FirebaseData& values) { values.InterLoyalAdsInRow = 1; });
  EXPECT_EQ(Request(StartNormal, 4), "+--+");
}

TEST_F(Pacing, TheTimeGateHoldsBackRequestsWithoutCountingThem) {
  const auto gated = AdsManager::ShowInterTimeInterval;
  EXPECT_EQ(Request(AllFoundItems, 2, gated), "+-");
  device->Frame(179);
  // Had these five been counted, the first request after the gate opens would be the sixth and
  // show an ad. It takes three instead.
  EXPECT_EQ(Request(StartNormal, 5, gated), "-----");
  // Goes around the gate and does not restart it, as the gate opens 1.5 seconds later.
  EXPECT_EQ(Request(Always, 1), "+");
  device->Frame(1.5);
  EXPECT_EQ(Request(StartNormal, 4, gated), "--+-");
}

TEST_F(Pacing, LeavingOnAnAdMakesTheNextOneCertainAfterAQuickRelaunch) {
  const auto ticksAgo = [](int seconds) {
    return std::to_string(Clock::UtcNow().AddSeconds(-seconds).Ticks());
  };
  // A marker less than three minutes old, or even in the future, makes the first ad certain. An
  // older or malformed one does not, nor does the smallest 64-bit number, where a plain
  // subtraction from the present would overflow.
  const std::pair<std::string, std::string> cases[] = {{ticksAgo(179), "+-"},
                                                       {ticksAgo(-999), "+-"},
                                                       {ticksAgo(181), "--"},
                                                       {ticksAgo(1) + "x", "--"},
                                                       {"-9223372036854775808", "--"}};
  for (const auto& [marker, expected] : cases) {
    Preferences::SetString(AdsManager::ADS_PAUSED_FROM_INTER, marker);
    Reboot();
    EXPECT_EQ(Request(StartBonus, 2), expected) << marker;
    // The marker is used up when it brings an ad, and otherwise stays.
    EXPECT_EQ(Preferences::HasKey(AdsManager::ADS_PAUSED_FROM_INTER), expected == "--");
  }
}

TEST_F(Pacing, SwitchesAndRulesThatSkipAnAdStillLetTheCallerGoOn) {
  int rewards = 0, refusals = 0;
  const auto askForVideo = [&] {
    UMAdsController::CustomRewardedVideo([&] { ++rewards; }, [&] { ++refusals; });
  };
  SetRemote([](FirebaseData& values) { values.SkipInterIfRewardedInGamePlay = true; });
  askForVideo();
  askForVideo();
  EXPECT_EQ(std::pair(rewards, refusals), std::pair(1, 1)) << "The dummy has one video";
  EXPECT_EQ(Request(Always, 1), "-");
  // The skip hangs on this count of rewarded videos, so clearing it lets ads through again.
  UMAdsController::instance()->CountRewarderPerGame = 0;
  EXPECT_EQ(Request(Always, 1), "+");

  AdsController::InitRules([](InterstitialReason reason) { return reason != EndDaily; }, {});
  EXPECT_EQ(Request(EndDaily, 1), "-");

  // In this mode the reward comes although the dummy's one video is spent, and no interstitial is
  // shown.
  ConfigManager::SetIsTestContentMode(1);
  askForVideo();
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(Request(Always, 1), "-");
}

}  // namespace

}  // namespace lookwell
