/*
 * Drives the level downloader against a simulated object store and checks which keys are
 * requested, in which order, and what the listeners hear. The constructor fills the bucket and the
 * catalogue before the loader starts; Demand then asks for a level and Record notes its outcome.
 * Downloads run in the background while time is simulated, so some tests wait for that work or for
 * the store before they let time pass. A key that failed rests for a while.
 */
#include <gmock/gmock.h>

#include "content/bundles/asset_bundle_manager.h"
#include "content/level/level_data.h"
#include "content/load_ab_controller.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/time/time.h"
#include "foundation/main_thread.h"
#include "services/online_device.h"
#include "support/full_disk.h"
#include "support/level_bundle.h"

namespace lookwell {
namespace {

using services::Fault;
using services::Service;
using testing::ElementsAre;
using testing::IsEmpty;

// A catalogue of 12 levels whose keys are "n/1" to "n/12", all of them in the bucket.
class BundleDownloadThreads : public testing::Test {
 protected:
  BundleDownloadThreads() {
    std::string entries;
    for (int level = 1; level <= 12; ++level) {
      // The catalogue says n/1 where the bucket has Android/n/1: the loader puts the platform's
      // folder in front.
      entries += fmt::format(R"({}{{"path": "n/{}"}})", level == 1 ? "" : ",", level);
      device.Put(fmt::format("Android/n/{}", level), LevelBundle(std::to_string(level)));
    }
    ConfigManager::LevelOrderConfig().TryParse(R"({"levels": [)" + entries + "]}");
    MainThread::Instance().Init();
    content.Init();
  }

  CompleteHandler Record() {
    return [this](bool isOnDisk) { outcomes.push_back(isOnDisk); };
  }
  // With false no other level is queued. With true the levels behind it follow, as 11 and 12
  // follow 10 in the full-storage test.
  void Demand(int level) { content.DownloadLevelAsync(level, {}, Record(), {}, false); }
  int StoreRequests() { return device.Services().RequestCount(Service::ObjectStore); }

  // Runs one second, then takes the keys requested since the last call, so each result covers only
  // its own stretch. Android/n/10 becomes 10.
  std::vector<int> DownloadedLevels() {
    device.RunSeconds(1);
    std::vector<int> levels;
    for (const auto& key : device.TakeRequestedKeys()) {
      levels.push_back(std::stoi(key.substr(key.rfind('/') + 1)));
    }
    return levels;
  }

  OnlineDevice device;
  LoadAbController& content = LoadAbController::Instance();
  std::vector<bool> outcomes;
};

TEST_F(BundleDownloadThreads, ALevelIsDownloadedOnceAndParsed) {
  // A file that is there but holds no bundle counts as invalid and is downloaded over.
  device.Write("NormalBundles/n/4", "no bundle");
  EXPECT_FALSE(content.IsLevelValid(4));
  Demand(4);
  EXPECT_THAT(DownloadedLevels(), ElementsAre(4));

  const auto entry = AssetBundleManager::LoadAssetBundle(content.GetLevelStoragePath(4));
  EXPECT_EQ(LevelData::ParseFrom(entry->Bundle.get())->name, "4");
  AssetBundleManager::Unload(entry, false);

  bool preloaded = false;
  content.DownloadLevelAsync(
      4, {}, Record(), [&] { preloaded = true; }, false);
  EXPECT_THAT(DownloadedLevels(), IsEmpty());
  EXPECT_TRUE(preloaded);
  EXPECT_THAT(outcomes, ElementsAre(true, true));

  DataController::Data().SetLevelNumber(5);
  content.RemovePreviousLevel();
  EXPECT_FALSE(content.IsLevelValid(4));
}

TEST_F(BundleDownloadThreads, EachKindLandsInItsFolder) {
  for (const char* key : {"Android/daily/d", "Android/bonus/2023_5", "Android/bonus/2023_5_75"}) {
    device.Put(key, LevelBundle(key));
  }
  content.DownloadAssetDailyBundleAsync("Android/daily/d", {}, Record(), {});
  content.DownloadAssetBonusBundleAsync("Android/bonus/2023_5", {}, Record(), {});
  content.DownloadAssetZoomItBundleAsync("Android/bonus/2023_5_75", {}, Record(), {});
  content.DownloadAssetDailyBundleAsync("Android/daily/d", {}, Record(), {});
  device.RunSeconds(1);

  EXPECT_THAT(outcomes, ElementsAre(true, true, true, true));
  EXPECT_EQ(StoreRequests(), 3);
  const std::string root = device.Folder().Path();
  EXPECT_TRUE(content.IsDailyLevelValid(root + "/DailyBundles/Android/daily/d"));
  EXPECT_TRUE(content.IsZoomItLevelValid(root + "/BonusBundles/Android/bonus/2023_5_75"));
  EXPECT_TRUE(content.IsBonusLevelValid("Android/bonus/2023_5"));
}

TEST_F(BundleDownloadThreads, AFailureIsReportedOnceAndTheStoreIsNotAskedAgainAtOnce) {
  // Each level's first failure, so that nothing waits for an earlier one.
  const auto expectFailure = [&](int level) {
    const int before = StoreRequests();
    Demand(level);
    device.RunSeconds(1);
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false));
    EXPECT_EQ(StoreRequests() - before, 1);
    EXPECT_THAT(device.Folder().FileNames(), IsEmpty());
  };

  // Level 13 is past the catalogue's end and falls back to the key default, which the bucket
  // lacks. The bad file planted for it must be gone after the failure, as the check for an empty
  // folder demands.
  device.Write("NormalBundles/default", "no bundle");
  expectFailure(13);
  {
    const FullDisk full;
    expectFailure(1);
  }
  EXPECT_EQ(device.LogCount("###1 Android/n/1"), 1);
  device.Services().SetFault(Service::ObjectStore, Fault::CutOff);
  expectFailure(2);
  device.Services().SetFault(Service::ObjectStore, Fault::None);
  device.Settings().objectStore.secretKey = "wrong";
  expectFailure(3);
  EXPECT_EQ(device.LogCount("HTTP status 403"), 1);
  EXPECT_EQ(device.LogCount("X-Amz"), 0);
}

TEST_F(BundleDownloadThreads, AKeyThatFailsIsAskedForAfterOneSecondAndThenEverTwiceAsLate) {
  device.Services().SetFault(Service::ObjectStore, Fault::Down);
  std::vector<double> getTimes;
  const double start = Time::Now();
  // A requester that asks again in every frame.
  while (Time::Now() - start < 50) {
    // A pass counts as an attempt only if the store's count rose. Waiting for the background work
    // between the frames lets a failure arrive in the same pass as its request.
    const int before = StoreRequests();
    Demand(1);
    device.RunFrames(2);
    BackgroundWork::WaitUntilIdle();
    device.RunFrames(2);
    if (StoreRequests() > before) getTimes.push_back(Time::Now() - start);
  }
  ASSERT_EQ(getTimes.size(), 7u);
  // The wait doubles up to 16 seconds. Attempts thus fall at 0, 1, 3, 7, 15, 31 and 47, seven
  // within 50 seconds.
  const double waits[] = {1, 2, 4, 8, 16, 16};
  for (std::size_t i = 0; i < std::size(waits); ++i) {
    EXPECT_NEAR(getTimes[i + 1] - getTimes[i], waits[i], 0.2) << "after failure " << i + 1;
  }

  // Once a GET succeeds, the next failure waits a second again.
  device.Services().SetFault(Service::ObjectStore, Fault::None);
  // Sits out the longest wait, so that the demand below reaches the store.
  device.RunSeconds(16);
  outcomes.clear();
  Demand(1);
  device.RunSeconds(1);
  EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(BundleDownloadThreads, ASecondDemandCanSucceed) {
  device.Services().SetFault(Service::ObjectStore, Fault::Down);
  Demand(1);
  device.RunFrames();
  BackgroundWork::WaitUntilIdle();
  device.Services().SetFault(Service::ObjectStore, Fault::None);
  // The rest after a first failure is one second; demanded sooner, level 1 would not be requested.
  device.RunSeconds(1);
  Demand(1);
  device.RunSeconds(1);
  EXPECT_EQ(StoreRequests(), 2);
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(BundleDownloadThreads, AStalledDownloadIsGivenUpAfterTenSecondsWithItsTransfer) {
  device.StallStore();
  Demand(1);
  device.RunFrames();
  // The request must have reached the store before simulated seconds pass, since the background
  // work runs in real time.
  device.AwaitStoreRequests(1);
  device.RunSeconds(9.9);
  EXPECT_THAT(outcomes, IsEmpty());
  device.RunSeconds(0.2);
  EXPECT_THAT(outcomes, ElementsAre(false));

  // Back to the moment of signing, or the store would find the address expired.
  Clock::SetVirtual(Clock::Now().AddSeconds(-10));
  device.Services().SetFault(Service::ObjectStore, Fault::None);
  // Gives the abandoned transfer every chance to finish now that the store answers; it must
  // neither leave a file nor report a second time.
  device.waitsForBackgroundWork = true;
  device.RunSeconds(1);
  EXPECT_FALSE(content.IsLevelValid(1));
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(BundleDownloadThreads, ForcedDemandsGoRightBehindTheRunningRequest) {
  content.PreloadLevels(1);
  Demand(9);
  Demand(5);
  Demand(2);
  content.DownloadLevelAsync(
      10, {}, [](bool) { throw std::logic_error("listener"); }, {}, false);
  // Level 2 is already running, and its demand joins that request. The others go right behind it,
  // so 9, then 5, then 10 push one another back: 2, 10, 5, 9. The preloaded 3, 4 and 6 follow,
  // with 5 not repeated.
  EXPECT_THAT(DownloadedLevels(), ElementsAre(2, 10, 5, 9, 3, 4, 6));
  EXPECT_THAT(outcomes, ElementsAre(true, true, true));
  EXPECT_EQ(device.TakeExceptions().size(), 1u);

  std::filesystem::remove(content.GetLevelStoragePath(9));
  content.PreloadLevels(8);
  // Level 10 is on disk and 13 does not exist; 9 is not asked for again although its file is gone.
  EXPECT_THAT(DownloadedLevels(), ElementsAre(11, 12));
}

TEST_F(BundleDownloadThreads, StartUpQueuesTheSavedLevelAndTheNextFive) {
  // Past the end nothing is queued. From 1 the queue begins at 2, from 7 at 7 itself, and there it
  // ends at the last level, 12.
  const std::pair<int, std::vector<int>> cases[] = {
      {13, {}}, {1, {2, 3, 4, 5, 6}}, {7, {7, 8, 9, 10, 11, 12}}};
  for (const auto& [saved, expected] : cases) {
    DataController::Data().SetLevelNumber(saved);
    content.DownloadBaGameAsync();
    EXPECT_EQ(DownloadedLevels(), expected);
  }
}

TEST_F(BundleDownloadThreads, FullStorageCancelsTheQueueAndPreloadingUntilTheNextDemand) {
  Demand(1);
  Demand(2);
  content.PreloadLevels(2);
  // 29 megabytes are too few and 30 are enough. The request for 1 still ends well, while the
  // demand for 2 is cancelled.
  device.disk->freeMegabytes = 29;
  EXPECT_THAT(DownloadedLevels(), ElementsAre(1));
  EXPECT_THAT(outcomes, ElementsAre(true, false));

  device.disk->freeMegabytes = 30;
  content.PreloadLevels(10);
  EXPECT_THAT(DownloadedLevels(), IsEmpty());
  content.DownloadLevelAsync(10, {}, {}, {}, true);
  EXPECT_THAT(DownloadedLevels(), ElementsAre(10, 11, 12));

  Demand(3);
  content.RequestManager.CancellAll();
  EXPECT_THAT(DownloadedLevels(), IsEmpty());
  EXPECT_THAT(outcomes, ElementsAre(true, false, false));
}

TEST_F(BundleDownloadThreads, AKeyThatLeavesItsFolderFailsAndTouchesNothing) {
  // A real bundle, so that the validity checks would succeed if they followed a key out to it.
  const auto precious = LevelBundle("precious");
  device.Write("outside", precious);
  const std::string root = device.Folder().Path();
  // Makes level 1, which bears the key, the previous level that RemovePreviousLevel goes for.
  DataController::Data().SetLevelNumber(2);

  for (const std::string& key : {root + "/outside", std::string("../outside"),
                                 root + "/DailyBundles/../outside", std::string("n/..")}) {
    SCOPED_TRACE(key);
    device.Put(key, "overwritten");
    device.Put("Android/" + key, "overwritten");
    // The empty second entry is there because a list needs at least two levels to be taken.
    ConfigManager::LevelOrderConfig().TryParse(R"({"levels": [{"path": ")" + key + R"("}, {}]})");
    Demand(1);
    content.DownloadAssetDailyBundleAsync(key, {}, Record(), {});
    content.DownloadAssetBonusBundleAsync(key, {}, Record(), {});
    device.RunSeconds(1);
    content.RemovePreviousLevel();

    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false, false, false));
    EXPECT_FALSE(content.IsLevelValid(1));
    EXPECT_FALSE(content.IsDailyLevelValid(key));
    EXPECT_FALSE(content.IsZoomItLevelValid(key));
    EXPECT_EQ(device.Read("outside"), precious);
  }
}

}  // namespace
}  // namespace lookwell
