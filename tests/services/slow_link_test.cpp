/*
 * Downloads one level from a store that can be slow, stall or cut the transfer, and checks what
 * the content controller reports and how often it asks. A test puts an object with its manner of
 * delivery, calls Demand, and lets time pass until the callbacks have filled the reports and
 * outcomes. Some stretches run at the pace of real time, because the store sends its bytes in real
 * time.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "content/load_ab_controller.h"
#include "data/config/config_manager.h"
#include "foundation/main_thread.h"
#include "services/online_device.h"
#include "support/level_bundle.h"
#include "support/slow_store.h"
#include "support/zip_bytes.h"

namespace lookwell {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;

constexpr const char* kObjectKey = "Android/n/1";

// Level 1 is "n/1", which comes from a store that takes its time.
class SlowLinkThreads : public testing::Test {
 protected:
  SlowLinkThreads() {
    // Only the endpoint changes; the keys and the bucket remain those of the local services.
    device.Settings().objectStore.endpoint = store.Endpoint();
    ConfigManager::LevelOrderConfig().TryParse(R"({"levels": [{"path": "n/1"}, {"path": "n/2"}]})");
    MainThread::Instance().Init();
    content.Init();
  }

  // A level, padded to this size with bytes that do not shrink.
  static std::string BundleOfSize(std::size_t size) {
    // The sizes are unsigned, so the wanted size must exceed the bare bundle by more than 300
    // bytes. The result only comes near it, which is why the first test compares with the size of
    // the actual bundle.
    const std::size_t bare = LevelBundle("1").size();
    return ZipBytes({{"picture", "pixels"},
                     {"padding", SlowStore::Noise(size - bare - 300)},
                     {"Bundle.asset", R"({"type": "LevelData", "background": "picture",
                       "items": [{"spriteLevel": "picture", "spriteUi": "picture"}]})"}});
  }

  void Demand() {
    content.DownloadLevelAsync(
        1, [this](const TransferProgress& progress) { reports.push_back(progress); },
        [this](bool isOnDisk) { outcomes.push_back(isOnDisk); }, {}, true);
  }

  // Game time keeps pace with real time, as on a phone, and does not wait for the store.
  void RunInRealTime(
      double seconds, const std::function<bool()>& until = [] { return false; }) {
    // Stays off after the return, so a test that wants frames to wait must switch it on again.
    device.waitsForBackgroundWork = false;
    auto due = std::chrono::steady_clock::now();
    for (int frame = 0; frame < seconds * 60 && !until(); ++frame) {
      // Each frame is due a sixtieth of a second after the previous due time, not after the
      // previous frame ended, so one slow frame does not delay all that follow. Half a second
      // makes 30 frames.
      due += std::chrono::microseconds(16'667);
      std::this_thread::sleep_until(due);
      device.RunFrames();
    }
  }

  // Declared before the device, so it is still there while the device shuts down.
  SlowStore store;
  OnlineDevice device;
  LoadAbController& content = LoadAbController::Instance();
  std::vector<TransferProgress> reports;
  std::vector<bool> outcomes;
};

TEST_F(SlowLinkThreads, ABundleThatKeepsComingIsDownloadedOnceHoweverLongItTakes) {
  // Eleven seconds at 4 KB/s.
  const std::string bundle = BundleOfSize(44'000);
  store.Put(kObjectKey, {.bytes = bundle, .bytesPerSecond = 4'000});
  Demand();
  RunInRealTime(30, [&] { return !outcomes.empty(); });

  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_EQ(store.Gets(kObjectKey), 1);
  EXPECT_TRUE(content.IsLevelValid(1));
  ASSERT_GE(reports.size(), 3u);
  const auto size = static_cast<std::int64_t>(bundle.size());
  // Leaves out the first report, which has none before it, and the last, which is the completed
  // one. The three reports required above ensure that at least one is checked.
  for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
    EXPECT_GT(reports[i].transferredBytes, reports[i - 1].transferredBytes);
    EXPECT_EQ(reports[i].totalBytes, size);
    EXPECT_FALSE(reports[i].isCompleted);
  }
  EXPECT_THAT(reports,
              testing::Contains(Field(&TransferProgress::percentDone, AllOf(Ge(40), Lt(60)))));
  const TransferProgress& last = reports.back();
  EXPECT_TRUE(last.isCompleted);
  EXPECT_EQ(last.percentDone, 100);
  EXPECT_EQ(last.key, kObjectKey);
  EXPECT_EQ(last.filePath, content.GetLevelStoragePath(1));
}

TEST_F(SlowLinkThreads, ADripOfTwentyBytesASecondIsNotGivenUp) {
  // One percent of it takes twenty seconds.
  store.Put(kObjectKey, {.bytes = BundleOfSize(40'000), .bytesPerSecond = 20});
  Demand();
  RunInRealTime(12);

  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_EQ(store.Gets(kObjectKey), 1);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().percentDone, 0);
  // In 12 seconds about 240 bytes arrive, short of the 400 that make one percent. The percentage
  // stays at 0, so only the byte count shows that the transfer is alive.
  EXPECT_GT(reports.back().transferredBytes, 100);
}

TEST_F(SlowLinkThreads, ATransferThatStandsStillIsEndedBeforeTheNextOneStarts) {
  // With the seconds that the store client then waits before it asks again: each stall is a
  // failure.
  const std::tuple<const char*, SlowStore::Object, double> stalls[] = {
      {"before the body", {.bytes = BundleOfSize(20'000), .stallAfter = 0}, 1},
      {"within the body", {.bytes = BundleOfSize(20'000), .stallAfter = 5'000}, 4},
  };
  for (const auto& [where, object, retryWait] : stalls) {
    SCOPED_TRACE(where);
    store.Put(kObjectKey, object);
    // The count runs on through both rounds, so each compares with its own start.
    const int gets = store.Gets(kObjectKey);
    Demand();
    RunInRealTime(5, [&] { return store.Gets(kObjectKey) == gets + 1; });
    // Gives the bytes before the stall time to arrive.
    RunInRealTime(0.5);
    ASSERT_TRUE(device.RunUntil([&] { return !outcomes.empty(); }, 11));
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false));

    // The loading screen asks again when it may.
    device.RunSeconds(retryWait);
    Demand();
    RunInRealTime(5, [&] { return store.Gets(kObjectKey) == gets + 2; });
    EXPECT_EQ(store.Gets(kObjectKey), gets + 2);
    // A second GET alone would not show that the first transfer had ended; the store also has to
    // have seen no two at once.
    EXPECT_EQ(store.Overlaps(), 0);
    ASSERT_TRUE(device.RunUntil([&] { return !outcomes.empty(); }, 11));
    outcomes.clear();
    // Past the wait that the store client keeps after two failures.
    device.RunSeconds(2);
  }
  EXPECT_FALSE(content.IsLevelValid(1));
}

TEST_F(SlowLinkThreads, ACutTransferIsTriedAgainOneAtATimeAndNotAtOnce) {
  store.Put(kObjectKey, {.bytes = BundleOfSize(20'000), .cutAfter = 8'000});
  device.waitsForBackgroundWork = true;
  for (const double wait : {0.5, 0.5, 2.0}) {
    Demand();
    device.RunSeconds(wait);
  }

  EXPECT_THAT(outcomes, ElementsAre(false, false, false));
  // Three demands fail but the store sees two GETs: the second demand comes half a second after
  // the first, inside the one-second wait that follows a first failure.
  EXPECT_EQ(store.Gets(kObjectKey), 2);
  EXPECT_EQ(store.Overlaps(), 0);
  EXPECT_FALSE(content.IsLevelValid(1));
}

}  // namespace
}  // namespace lookwell
