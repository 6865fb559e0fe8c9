#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ads/ads_controller.h"
#include "ads/ads_manager.h"
#include "ads/um_ads_controller.h"
#include "data/save/data_controller.h"
#include "desktop/stand_ins/ads/house_mediation.h"
#include "desktop/stand_ins/ads/house_pre_bidding.h"
#include "desktop/stand_ins/attribution/local_attribution.h"
#include "desktop/stand_ins/backend/local_backend_suite.h"
#include "engine/host/host.h"
#include "engine/time/time.h"
#include "platform/preferences.h"
#include "support/journey.h"
#include "support/stand_in.h"
#include "support/test_host.h"

namespace lookwell {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The mediation provider in the running game, with its callbacks on another thread.
class HouseAdsThreads : public Journey {
 protected:
  HouseAdsThreads() {
    // Runs during the start, not in the constructor. The recording audio has to be in place before
    // the menu plays its music, and the stored consent and level 2 keep the terms and the first
    // level from opening instead of the menu.
    options.beforeBoot = [this] {
      Host::Current().audio = audio;
      Preferences::SetInt("GDPR_first", 1);
      DataController::Data().SetLevelNumber(2);
    };
  }

  void StartInMenu() {
    Start();
    WaitForTarget("ButtonSettings");
    Wait(0.5);
    // The checks for silence during an ad prove something only if music could be heard before it.
    ASSERT_TRUE(audio->isMusicAudible);
  }

  static HouseMediation& Sdk() { return StandIn<HouseMediation, MediationSdk>(); }

  // Each record is dumped without spaces, which the searches for pieces such as a key with its
  // value rely on.
  static std::vector<std::string> Lines(const JsonLinesFile& file) {
    std::vector<std::string> lines;
    for (const auto& record : file.Records()) lines.push_back(record.dump());
    return lines;
  }

  static std::vector<std::string> BackendEvents() {
    return Lines(StandIn<LocalBackendSuite, BackendSuite>().events);
  }

  void AskForInterstitial() {
    AdsManager::ShowInter(InterstitialReason::Always, [this] { ++completions; });
    Wait(0.2);
  }

  void AskForVideo() {
    // A video watched to its end calls the first function, and a request with no video to show
    // calls the second. One that is closed early calls neither.
    UMAdsController::CustomRewardedVideo([this] { ++rewards; }, [this] { ++refusals; });
    Wait(0.2);
  }

  void CloseAd() {
    Tap("adClose");
    Wait(0.2);
  }

  std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
  // The counters are not reset between requests, so expected values add up over a test.
  int completions = 0;
  int rewards = 0;
  int refusals = 0;
};

TEST_F(HouseAdsThreads, AnInterstitialTakesAllInputUntilItIsClosed) {
  StartInMenu();
  DataController::Instance()->GameMode = DataController::GameModeType::NewZoomItBonus;
  AskForInterstitial();
  EXPECT_TRUE(Shows("Ad placeholder"));
  // The only target left is the ad's own, so nothing of the menu can be tapped through it.
  EXPECT_EQ(Look().targets.size(), 1);
  EXPECT_FALSE(audio->isMusicAudible);
  EXPECT_EQ(completions, 0);

  // The back key closes the ad just as its button would, and the menu beneath stays as it was.
  Back();
  Wait(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(CanTap("ButtonSettings"));
  EXPECT_TRUE(audio->isMusicAudible);
  EXPECT_THAT(BackendEvents(), Contains(HasSubstr(R"("ad_format":"interstitial")")));
  EXPECT_THAT(Lines(StandIn<LocalAttribution, AttributionSdk>().records),
              Contains(HasSubstr(R"("Type":"Interstitial")")));
  EXPECT_THAT(BackendEvents(), Not(Contains(HasSubstr("Incorrect_Inter"))));

  AskForInterstitial();
  // The ad closed quickly above left no such event; one that stays open for twenty seconds does.
  Wait(20);
  CloseAd();
  EXPECT_EQ(completions, 2);
  EXPECT_THAT(BackendEvents(), Contains(HasSubstr("Incorrect_Inter")));
}

TEST_F(HouseAdsThreads, OnlyAVideoWatchedToItsEndGivesTheReward) {
  StartInMenu();
  AskForVideo();
  EXPECT_FALSE(audio->isMusicAudible);
  // With the 0.2 seconds inside AskForVideo this makes 2.7 seconds, short of the video's end. The
  // 3.2 seconds of the next round are enough.
  Wait(2.5);
  CloseAd();
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(audio->isMusicAudible);

  AskForVideo();
  Wait(3);
  CloseAd();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(refusals, 0);
  EXPECT_EQ(UMAdsController::instance()->CountRewarderPerGame, 1);
  EXPECT_FALSE(AdsController::attemptToShowRewarder());

  // Leaves a video open, so that quitting has to cope with an ad that has not ended.
  AskForVideo();
  Quit();
}

TEST_F(HouseAdsThreads, AdsThatFailLeaveNoCallerWaitingAndTheMusicPlaying) {
  StartInMenu();
  // The ads loaded at the start are still there, so the first two requests fail while showing. As
  // loads fail too, nothing replaces them, and the next two requests find no ad at all.
  Sdk().failsShows = Sdk().failsLoads = true;
  AskForInterstitial();
  AskForVideo();
  EXPECT_EQ(LogCount("ShowFailedEvent. ERROR: -4205"), 2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(AdsController::attemptToShowRewarder());

  AskForInterstitial();
  AskForVideo();
  EXPECT_EQ(std::tuple(completions, rewards, refusals), std::tuple(2, 0, 1));
  EXPECT_TRUE(Shows("No video"));
  EXPECT_TRUE(audio->isMusicAudible);
}

TEST_F(HouseAdsThreads, FailedLoadsBackOffUntilOneSucceeds) {
  StartInMenu();
  StandIn<HousePreBidding, PreBiddingSdk>().failsBids = true;
  IInterstitialAdsProvider& provider = *AdsController::InterstitialProvider();
  // Zero means that no failure is waiting for its retry. The exchange below sets it back, so each
  // failure is paired with one load, and a load that follows a success is not measured.
  double failureTime = 0;
  std::vector<double> waits;
  Lifetime listening;
  provider.InterstitialFailedToLoad.Subscribe(
      listening, [&](const std::string&) { failureTime = Time::Now(); });
  provider.InterstitialLoadingStarted.Subscribe(listening, [&] {
    if (failureTime > 0) waits.push_back(Time::Now() - std::exchange(failureTime, 0));
  });
  // Counted from the first failure, retries come after 2, 6 and 14 seconds. An outage of 7 seconds
  // therefore gives waits of 2, 4 and 8, and after that success an outage of 1 second starts again
  // at 2.
  for (const int outageSeconds : {7, 1}) {
    Sdk().failsLoads = true;
    AskForInterstitial();
    CloseAd();
    Wait(outageSeconds);
    Sdk().failsLoads = false;
    WaitUntil("an ad", AdsController::IsInterstitialAvailable);
    Wait(0.1);
  }
  EXPECT_THAT(waits, ElementsAre(DoubleNear(2, 0.1), DoubleNear(4, 0.1), DoubleNear(8, 0.1),
                                 DoubleNear(2, 0.1)));
  // The interstitial was loaded again after bids began to fail, while the rewarded video still
  // carries the bid from the start.
  EXPECT_EQ(Sdk().extraParameterKeys["house-interstitial"], "amazon_ad_error");
  EXPECT_EQ(Sdk().extraParameterKeys["house-rewarded"], "amazon_ad_response");
}

TEST_F(HouseAdsThreads, TheBannerShowsOnRequestButNotWhenItLoadsInTheMenu) {
  StartInMenu();
  EXPECT_FALSE(Shows("Ad placeholder"));
  UMAdsController::instance()->ShowBanner();
  Wait(0.1);
  EXPECT_TRUE(Shows("Ad placeholder"));

  Sdk().DestroyBanner("house-banner");
  // Asks while there is no banner. The request is not kept for the one created next, which loads
  // hidden.
  UMAdsController::instance()->ShowBanner();
  Sdk().CreateBanner("house-banner");
  Wait(0.1);
  EXPECT_FALSE(Shows("Ad placeholder"));
}

TEST_F(HouseAdsThreads, CloudMessagesAreLoggedOnceAndTheirTokenNever) {
  Start();
  UMAdsController::instance()->InitCloudMessaging();
  Wait(1);
  // A second subscription would log the message below twice.
  UMAdsController::instance()->InitCloudMessaging();
  Platform::Get<BackendSuite>().MessageReceived.Raise({"sender", "17"});
  Platform::Get<BackendSuite>().TokenReceived.Raise("secret-token");
  EXPECT_EQ(LogCount("Message ID: 17"), 1);
  EXPECT_EQ(LogCount("secret-token"), 0);
}

TEST_F(HouseAdsThreads, TheEditorGetsTheDummies) {
  options.device = DeviceKind::Editor;
  StartInMenu();
  AskForInterstitial();
  AskForVideo();
  // The dummies finish at once: both callbacks have come although no ad was ever closed.
  EXPECT_EQ(std::pair(completions, rewards), std::pair(1, 1));
  EXPECT_FALSE(CanTap("adClose"));
  EXPECT_TRUE(audio->isMusicAudible);
}

}  // namespace

}  // namespace lookwell
