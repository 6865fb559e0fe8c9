#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/backend/firebase_manager.h"
#include "data/config/config_manager.h"
#include "engine/time/time.h"
#include "platform/backend/remote_config.h"
#include "services/online_device.h"
#include "support/full_disk.h"

namespace lookwell {
namespace {

using services::Fault;
using services::Service;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kValuesCache = "Configs/firebaseConfig.json";
constexpr const char* kCatalogue = R"({"levels": [{"position": "1", "path": "a"}, {"path": "b"}]})";

class ConfigurationThreads : public testing::Test {
 protected:
  // Returns what Loaded was raised with.
  std::vector<bool> Start() {
    std::vector<bool> loaded;
    const Lifetime listening;
    FirebaseConfig::Loaded().Subscribe(listening, [&](bool success) { loaded.push_back(success); });
    ConfigManager::Init();
    FirebaseManager::Init();
    device.RunFrames(10);
    return loaded;
  }

  static LevelOrderConfig& Catalogue() { return ConfigManager::LevelOrderConfig(); }

  OnlineDevice device;
};

TEST_F(ConfigurationThreads, RemoteValuesOverlayTheCacheAndAreCachedForTheNextRun) {
  device.Write(kValuesCache, R"({"MissClickCount": 9, "NewBonusLvlLogic": true})");
  device.Services().SetRemoteConfig(R"({"level_time": 200, "first_level_tutor": "true",
      "cohort_name": "b", "Red_Dot": 4294967297, "promo_hint_time": "soon", "Level_Time": 1})");
  EXPECT_TRUE(ConfigManager::IsNewBonusLvlLogic());
  EXPECT_THAT(Start(), ElementsAre(true));
  EXPECT_EQ(nlohmann::ordered_json::parse(device.Read(kValuesCache)).size(), 29u);

  device.Restart();
  EXPECT_EQ(ConfigManager::GameTime(), 200);
  EXPECT_TRUE(ConfigManager::IsFirstLevelTutorialEnabled());
  EXPECT_EQ(ConfigManager::FirebaseConfig().CohortName(), "b");
  EXPECT_EQ(ConfigManager::RedDot(), 1);
  EXPECT_EQ(ConfigManager::PremiumHintAppearTime(), 10);
  EXPECT_EQ(ConfigManager::MissClickCount(), 9);
  EXPECT_FALSE(ConfigManager::IsNewBonusLvlLogic());
}

TEST_F(ConfigurationThreads, AFailedFetchKeepsTheValuesAndStillBringsTheCatalogue) {
  device.Put("Android/order.json", kCatalogue);
  device.Write(kValuesCache, R"({"GameTime": "long"})");
  for (const Fault fault : {Fault::Down, Fault::CutOff, Fault::Garbage, Fault::Throttled}) {
    device.Restart();
    device.Services().SetFault(Service::RemoteConfig, fault);
    EXPECT_THAT(Start(), ElementsAre(false));
    EXPECT_EQ(ConfigManager::GameTime(), 180);
    EXPECT_EQ(ConfigManager::NormalLevelsCount(), 2);
  }
  EXPECT_EQ(device.Read(kValuesCache), R"({"GameTime": "long"})");
  EXPECT_EQ(device.LogCount("[Firebase] Fetch failed for unknown reason"), 3);
  EXPECT_EQ(device.LogCount("[Firebase] Fetch throttled until 20"), 1);
}

TEST_F(ConfigurationThreads, AnUnreadableFlagEndsTheFetchAtItsKey) {
  device.Services().SetRemoteConfig(
      R"({"promo_hint_reward": 7, "promo_hint_enabled": "maybe", "level_time": 200})");
  EXPECT_THAT(Start(), ElementsAre(false));
  EXPECT_EQ(ConfigManager::GameTime(), 200);
  EXPECT_EQ(ConfigManager::PremiumHintReward(), 2);
  EXPECT_FALSE(Files::Exists(device.Folder() / kValuesCache));
}

// Hands over its values as they are, even bytes that our servers would never send.
class GivenRemoteValues final : public BackendSuite, public RemoteConfig {
 public:
  explicit GivenRemoteValues(std::map<std::string, std::string> values)
      : values(std::move(values)) {}

  Task<DependencyStatus> CheckDependencies() override { co_return DependencyStatus::Available; }
  RemoteConfig& Remote() override { return *this; }
  Task<std::string> AnalyticsInstanceId() override { co_return "id"; }
  void LogEvent(const std::string&, const std::vector<EventParameter>&) override {}
  void StartCrashReporting() override {}
  void ReportError(const std::string&, bool) override {}
  void SetCrashKey(const std::string&, const std::string&) override {}

  Task<> Fetch() override { co_return; }
  FetchInfo LastFetch() const override { return {.status = FetchStatus::Success}; }
  Task<> Activate() override { co_return; }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
  }
  RemoteConfigValue GetValue(const std::string& key) const override { return {values.at(key)}; }

 private:
  std::map<std::string, std::string> values;
};

TEST_F(ConfigurationThreads, ValuesThatCannotBeCachedStillEndTheFetch) {
  device.Put("Android/order.json", kCatalogue);
  Platform::Provide<BackendSuite>(std::make_shared<GivenRemoteValues>(
      std::map<std::string, std::string>{{"level_time", "200"}, {"cohort_name", "\xFF"}}));
  EXPECT_THAT(Start(), ElementsAre(false));
  EXPECT_EQ(ConfigManager::GameTime(), 200);
  EXPECT_FALSE(Files::Exists(device.Folder() / kValuesCache));
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), 2);
}

TEST_F(ConfigurationThreads, AFullDiskLeavesTheOldCachesWhole) {
  device.Write(kValuesCache, "{}");
  device.Write("Configs/order.json", kCatalogue);
  device.Put("Android/order.json", R"({"levels": [{}, {}, {}]})");
  {
    const FullDisk full;
    EXPECT_THAT(Start(), ElementsAre(false));
  }
  EXPECT_EQ(device.Read(kValuesCache), "{}");
  EXPECT_EQ(device.Read("Configs/order.json"), kCatalogue);
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), 3);
}

TEST_F(ConfigurationThreads, NothingLoadsWithoutTheBackEnd) {
  device.backend->status = DependencyStatus::UnavailableOther;
  EXPECT_THAT(Start(), IsEmpty());
  EXPECT_THAT(device.TakeRequestedKeys(), IsEmpty());
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), 11);
  EXPECT_EQ(Catalogue().GetPath(11), "content/other/other_52");
  EXPECT_EQ(Catalogue().GetPath(12), "default");
  EXPECT_EQ(Catalogue().GetPath(0), "default");
}

TEST_F(ConfigurationThreads, TheDownloadedCatalogueReplacesAllAndIsCached) {
  device.Put("Android/other.json", kCatalogue);
  device.Services().SetRemoteConfig(R"({"levels_order": "other.json"})");
  Start();
  EXPECT_EQ(Catalogue().GetPath(2), "b");
  EXPECT_EQ(Catalogue().GetPath(3), "default");
  EXPECT_EQ(device.Read("Configs/order.json"), kCatalogue);
  EXPECT_EQ(device.LogCount("X-Amz") + device.LogCount(device.Settings().objectStore.accessKey), 0);

  device.Restart();
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), 2 + 11);
  EXPECT_EQ(Catalogue().GetPath(3), "content/hamsters/hamsters_1");
  ConfigManager::SetIsTestContentMode(1);
  Start();
  EXPECT_THAT(device.TakeRequestedKeys(),
              ElementsAre("Android/other.json", "Android/TestOrder/order.json"));
}

TEST_F(ConfigurationThreads, ACatalogueThatIsNoGoodIsAskedForAgainAfterGrowingWaits) {
  std::vector<int> attemptSeconds;
  Catalogue().Downloaded.Subscribe(Lifetime::Process(), [&](bool) {
    EXPECT_FALSE(Application::IsMainThread());
    attemptSeconds.push_back(static_cast<int>(Time::Real()));
  });
  Start();
  for (const auto& [text, seconds] : {std::pair{R"({"levels": [{"path": "only"}]})", 1},
                                      {R"({"levels": [{"path": 1}, {"path": 2}]})", 4},
                                      {R"({"levels": [{"path": "a"}, {"pa)", 9}}) {
    device.Put("Android/order.json", text);
    device.RunSeconds(seconds);
    EXPECT_EQ(ConfigManager::NormalLevelsCount(), 11);
    EXPECT_FALSE(Files::Exists(device.Folder() / "Configs/order.json"));
  }
  device.Put("Android/order.json", kCatalogue);
  device.RunSeconds(60);
  EXPECT_THAT(attemptSeconds, ElementsAre(0, 1, 5, 14, 30));
  EXPECT_EQ(Catalogue().State, BaseConfig::ConfigState::FromRemote);
}

TEST_F(ConfigurationThreads, ACatalogueNameThatClimbsIsNeverAskedFor) {
  device.Services().SetRemoteConfig(R"({"levels_order": "../../secret"})");
  Start();
  EXPECT_EQ(device.Services().RequestCount(Service::ObjectStore), 0);
  EXPECT_EQ(device.LogCount("NULL JSON CONFIG ORDER"), 1);
}

TEST_F(ConfigurationThreads, QuittingDoesNotWaitForAStalledCatalogue) {
  device.Services().SetFault(Service::ObjectStore, Fault::Stall);
  ConfigManager::Init();
  FirebaseManager::Init();
  ASSERT_TRUE(device.RunUntil(FirebaseConfig::isLoaded));
  device.AwaitStoreRequests(1);
  device.Restart();
  EXPECT_EQ(device.LogCount("The request was cancelled"), 1);
}

}  // namespace
}  // namespace lookwell
