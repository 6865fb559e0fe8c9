/*
 * Starts the configuration against simulated remote values and an object store, and checks which
 * values and which level list the game ends up with. Start listens for Loaded, initializes the two
 * managers and runs ten frames; the remote values come first, then the level list, which is
 * fetched even when the values failed. Both are cached under Configs, and Restart begins a new run
 * that reads those caches. Log lines and files outlive a restart, so repeated cases compare counts
 * before and after.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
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
    // Declared after loaded, so it ends first: Loaded is static, and the listener must not outlive
    // the vector it writes to.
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
  // Level_Time, which differs only in case, must not override level_time. Red_Dot is 2 to the
  // power of 32, plus 1: cut to 32 bits it would be 1, but it is refused and the default 2 stays.
  // The text soon is refused as a number in the same way, while the text true is read as a flag.
  device.Services().SetRemoteConfig(R"({"level_time": 200, "first_level_tutor": "true",
      "cohort_name": "b", "Red_Dot": 4294967297, "promo_hint_time": "soon", "Level_Time": 1})");
  EXPECT_TRUE(ConfigManager::IsNewBonusLvlLogic());
  EXPECT_THAT(Start(), ElementsAre(true));
  // All 29 values are written, not only the ones that were sent.
  EXPECT_EQ(nlohmann::ordered_json::parse(device.Read(kValuesCache)).size(), 29u);

  device.Restart();
  // Nothing has been started since the restart, so these values come from the cache.
  EXPECT_EQ(ConfigManager::GameTime(), 200);
  EXPECT_TRUE(ConfigManager::IsFirstLevelTutorialEnabled());
  EXPECT_EQ(ConfigManager::FirebaseConfig().CohortName(), "b");
  EXPECT_EQ(ConfigManager::RedDot(), 2) << "A number that does not fit is none";
  EXPECT_EQ(ConfigManager::PremiumHintAppearTime(), 10);
  // This one was not sent, so the 9 from the first cache was written back with the rest.
  EXPECT_EQ(ConfigManager::MissClickCount(), 9);
  EXPECT_FALSE(ConfigManager::IsNewBonusLvlLogic());
}

TEST_F(ConfigurationThreads, AFailedFetchKeepsTheValuesAndStillBringsTheCatalogue) {
  device.Put("Android/order.json", kCatalogue);
  // A text where a number belongs is passed over, which leaves the default of 180.
  device.Write(kValuesCache, R"({"GameTime": "long"})");
  for (const Fault fault : {Fault::Down, Fault::CutOff, Fault::Garbage, Fault::Throttled}) {
    device.Restart();
    device.Services().SetFault(Service::RemoteConfig, fault);
    EXPECT_THAT(Start(), ElementsAre(false));
    EXPECT_EQ(ConfigManager::GameTime(), 180);
    EXPECT_EQ(ConfigManager::NormalLevelsCount(), 2);
  }
  // A failed fetch does not rewrite the cache, not even one with a bad value.
  EXPECT_EQ(device.Read(kValuesCache), R"({"GameTime": "long"})");
  EXPECT_EQ(device.LogCount("[Firebase] Fetch failed for unknown reason"), 3);
  EXPECT_EQ(device.LogCount("[Firebase] Fetch throttled until 20"), 1);
}

TEST_F(ConfigurationThreads, AnUnreadableFlagEndsTheFetchAtItsKey) {
  device.Services().SetRemoteConfig(
      R"({"promo_hint_reward": 7, "promo_hint_enabled": "maybe", "level_time": 200})");
  EXPECT_THAT(Start(), ElementsAre(false));
  // Keys are read in sorted order, not as sent: level_time comes before promo_hint_enabled and is
  // taken, promo_hint_reward comes after it and keeps its 2. The cache is not written, so the
  // half-read set does not reach the next run.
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
  // The byte FF never occurs in UTF-8, so the JSON library throws when the values are written out.
  // By then level_time is in use, which is why 200 holds although Loaded says false, and the level
  // list still follows.
  Platform::Provide<BackendSuite>(std::make_shared<GivenRemoteValues>(
      std::map<std::string, std::string>{{"level_time", "200"}, {"cohort_name", "\xFF"}}));
  EXPECT_THAT(Start(), ElementsAre(false));
  EXPECT_EQ(ConfigManager::GameTime(), 200);
  EXPECT_FALSE(Files::Exists(device.Folder() / kValuesCache));
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), 2);
}

TEST_F(ConfigurationThreads, ANumberThatTheGameCannotUseCountsAsNoneFetchedOrCached) {
  const nlohmann::ordered_json defaults = nlohmann::ordered_json::parse(FirebaseData().ToJson());
  std::vector<std::pair<std::string, std::string>> numbers;
  for (const auto& [name, remote] : std::initializer_list<std::pair<const char*, const char*>>{
           {"RateAndReviewIndex", "rate_and_review_index"},
           {"InterStartIndex", "inter_start_index"},
           {"InterShowInterval", "inter_show_interval"},
           {"DailyChallengePopupIndex", "daily_challenge_popup_index"},
           {"ShowInterAfterDailyInterval", "show_inter_after_daily_interval"},
           {"ShowInterOnRestartInterval", "show_inter_on_restart_app_interval"},
           {"InterLoyalLevel", "inter_normal_loyal_level"},
           {"InterLoyalAdsInRow", "inter_normal_loyal_ads_inrow"},
           {"InterLoyalAdsByDefault", "inter_normal_loyal_ads_default"},
           {"InterShowOnLaunchAfterLevel", "inter_show_onlaunch_after_level"},
           {"CountOfCalendarMonthsInThePast", "count_of_calendar_months_in_the_past"},
           {"GameTime", "level_time"},
           {"PremiumHintAppearTime", "promo_hint_time"},
           {"PremiumHintReward", "promo_hint_reward"},
           {"PremiumHintFreeOnStart", "promo_hint_free_on_start"},
           {"InterTimeInterval", "inter_time_interval"},
           {"RedDot", "Red_Dot"},
           {"MissClickTimeInter", "misclick_time_interval"},
           {"MissClickCount", "misclick_count"},
           {"IncorrectInterTime", "incorrect_inter_time"},
           {"DailyChallengeTime", "daily_challenge_time"}}) {
    numbers.emplace_back(name, remote);
  }
  // Compares the pairs with the numbers in the defaults, so a number added to the data without a
  // pair here fails the test.
  ASSERT_EQ(numbers.size(), static_cast<std::size_t>(std::ranges::count_if(
                                defaults, [](const auto& value) { return value.is_number(); })));

  // Only a time limit of no time, a negative grant or count of months, and a number that does not
  // fit mean nothing; every other number, negative ones too, reaches the rules as it was sent.
  const auto meansNothing = [](const std::string& name, std::int64_t value) {
    // The range comes first and applies to every name; the rules by name see only values that fit
    // an int.
    if (value < INT_MIN || value > INT_MAX) return true;
    if (name == "GameTime" || name == "DailyChallengeTime") return value <= 0;
    if (name == "PremiumHintReward" || name == "PremiumHintFreeOnStart" ||
        name == "CountOfCalendarMonthsInThePast") {
      return value < 0;
    }
    return false;
  };
  for (const auto& [name, remote] : numbers) {
    // The last three do not fit an int but would look plausible if cut to 32 bits: 2^32 + 1
    // becomes 1, INT_MIN - 1 becomes INT_MAX and INT64_MIN becomes 0.
    for (const std::int64_t value :
         {std::int64_t{INT_MIN}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{INT_MAX},
          (std::int64_t{1} << 32) + 1, std::int64_t{INT_MIN} - 1, std::int64_t{INT64_MIN}}) {
      SCOPED_TRACE(fmt::format("{} = {}", name, value));
      const bool isUsable = !meansNothing(name, value);
      const std::int64_t expected = isUsable ? value : defaults[name].get<std::int64_t>();

      // The log keeps earlier lines, so only the difference counts: one line for a refused number,
      // none for a number in use.
      const int logged = device.LogCount(remote);
      FirebaseData fetched;
      fetched.TakeValuesFrom(
          GivenRemoteValues(std::map<std::string, std::string>{{remote, std::to_string(value)}}));
      EXPECT_EQ(nlohmann::ordered_json::parse(fetched.ToJson())[name], expected);
      EXPECT_EQ(device.LogCount(remote) - logged, isUsable ? 0 : 1);

      const int loggedCached = device.LogCount(name);
      // The same number from the cache, where it stands under its JSON name and not under the
      // remote key.
      const FirebaseData cached =
          FirebaseData::FromJson(fmt::format(R"({{"{}": {}, "CohortName": "kept"}})", name, value));
      EXPECT_EQ(nlohmann::ordered_json::parse(cached.ToJson())[name], expected);
      EXPECT_EQ(cached.CohortName, "kept") << "The rest of the cache still reads";
      EXPECT_EQ(device.LogCount(name) - loggedCached, isUsable ? 0 : 1);
    }
  }
}

TEST_F(ConfigurationThreads, AFullDiskLeavesTheOldCachesWhole) {
  device.Write(kValuesCache, "{}");
  device.Write("Configs/order.json", kCatalogue);
  device.Put("Android/order.json", R"({"levels": [{}, {}, {}]})");
  {
    const FullDisk full;
    // The downloads arrive but cannot be saved. Loaded reports false, yet the 3 levels from the
    // store are in use, while the file still lists 2.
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
  // The built-in list has 11 levels, counted from 1, so 0 and 12 lie outside and give default.
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), 11);
  EXPECT_EQ(Catalogue().GetPath(11), "content/other/other_52");
  EXPECT_EQ(Catalogue().GetPath(12), "default");
  EXPECT_EQ(Catalogue().GetPath(0), "default");
}

TEST_F(ConfigurationThreads, TheDownloadedCatalogueReplacesAllAndIsCached) {
  device.Put("Android/other.json", kCatalogue);
  // The remote value names the file in the store; the cache keeps its fixed name order.json, as
  // read below.
  device.Services().SetRemoteConfig(R"({"levels_order": "other.json"})");
  Start();
  EXPECT_EQ(Catalogue().GetPath(2), "b");
  EXPECT_EQ(Catalogue().GetPath(3), "default");
  EXPECT_EQ(device.Read("Configs/order.json"), kCatalogue);
  EXPECT_EQ(device.LogCount("X-Amz") + device.LogCount(device.Settings().objectStore.accessKey), 0);

  device.Restart();
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), 2 + 11) << "The built-in keys follow the cache";
  // Levels 1 and 2 come from the cache, so built-in level 1 is now 3 and built-in level 11 is 13.
  EXPECT_EQ(Catalogue().GetPath(3), "content/hamsters/hamsters_1");
  EXPECT_EQ(Catalogue().GetPath(13), "content/other/other_52");
  // In this mode another folder is asked, and the name from levels_order is not used.
  ConfigManager::SetIsTestContentMode(1);
  Start();
  EXPECT_THAT(device.TakeRequestedKeys(),
              ElementsAre("Android/other.json", "Android/TestOrder/order.json"));
}

TEST_F(ConfigurationThreads, ACatalogueThatIsNoGoodIsAskedForAgainAfterGrowingWaits) {
  std::vector<int> attemptSeconds;
  Catalogue().Downloaded.Subscribe(Lifetime::Process(), [&](bool) {
    // Downloaded is raised on a background thread, so a listener must not touch what belongs to
    // the main thread.
    EXPECT_FALSE(Application::IsMainThread());
    attemptSeconds.push_back(static_cast<int>(Time::Real()));
  });
  Start();
  // The wait after attempt n is n squared seconds: 1, 4, 9, 16, so attempts fall at 0, 1, 5, 14
  // and 30. Each text is planted after one attempt and time runs until the next has refused it: a
  // list of one, paths that are numbers, and a text cut off.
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
  // The 60 seconds would have room for another attempt at 55; it does not come, since the one at
  // 30 succeeded.
  EXPECT_THAT(attemptSeconds, ElementsAre(0, 1, 5, 14, 30));
  EXPECT_EQ(Catalogue().State, BaseConfig::ConfigState::FromRemote);
}

TEST_F(ConfigurationThreads, AListThatIsNotTakenIsNamedInTheLogOnceWithItsReason) {
  constexpr const char* kListOfOne = R"({"levels": [{"position": "4", "path": "content/mine/a"}]})";
  device.Write("Configs/order.json", kListOfOne);
  device.Put("Android/order.json", kListOfOne);
  Start();
  device.RunSeconds(20);
  // Attempts at 0, 1, 5 and 14 seconds all find the same list, and only one line is logged for
  // them.
  EXPECT_EQ(std::ranges::count(device.TakeRequestedKeys(), "Android/order.json"), 4);
  const std::string ofOne = " is not used: it holds 1 level, and a list needs at least 2.";
  EXPECT_EQ(device.LogCount((device.Folder() / "Configs/order.json").string() + ofOne), 1);
  EXPECT_EQ(device.LogCount("The level list Android/order.json" + ofOne), 1);

  // A new reason is logged again, once for the attempts at 30 and 55 seconds.
  device.Put("Android/order.json", R"({"levels": [{"path": "a"}, {"pa)");
  device.RunSeconds(40);
  EXPECT_EQ(device.LogCount("The level list Android/order.json is not used: it does not read "
                            "(malformed JSON in line 1). The game goes on with the list it had."),
            1);
  // One line each for the cached list, the list of one and the cut-off text.
  EXPECT_EQ(device.LogCount("The level list"), 3);
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), 11);
  EXPECT_EQ(device.Read("Configs/order.json"), kListOfOne);
}

TEST_F(ConfigurationThreads, AListThatIsMissingOrEmptyIsNamedOnceWithWhatTheStoreAnswered) {
  // The case without a file has to come first: what the second case puts in the store stays there.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"it answers 404 NoSuchKey", [] {}},
      {"it is empty", [&] { device.Put("Android/order.json", ""); }},
  };
  for (const auto& [why, plant] : cases) {
    SCOPED_TRACE(why);
    device.Restart();
    plant();
    Start();
    device.RunSeconds(20);
    EXPECT_EQ(device.LogCount(fmt::format("The level list Android/order.json is not used: {}. The "
                                          "game goes on with the list it had.",
                                          why)),
              1);
    EXPECT_EQ(ConfigManager::NormalLevelsCount(), 11);
  }
}

TEST_F(ConfigurationThreads, ACachedListThatIsEmptyOrNoFileIsNamedInTheLogOnceWithItsReason) {
  namespace fs = std::filesystem;
  const fs::path cache = device.Folder() / "Configs/order.json";
  // Opening a pipe for reading waits until someone writes, so the last case would hang unless the
  // kind of file is checked first. mkfifo makes no parent folder; the cases before it have made
  // Configs.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"it is empty", [&] { device.Write("Configs/order.json", ""); }},
      {"it is a folder", [&] { fs::create_directories(cache / "inside"); }},
      {"it is no regular file", [&] { ASSERT_EQ(mkfifo(cache.c_str(), 0600), 0); }},
  };
  for (const auto& [why, plant] : cases) {
    SCOPED_TRACE(why);
    fs::remove_all(cache);
    plant();
    const int named = device.LogCount(cache.string());
    device.Restart();
    Start();
    EXPECT_EQ(device.LogCount(fmt::format("The level list {} is not used: {}. The game goes on "
                                          "with the list it had.",
                                          cache.string(), why)),
              1);
    EXPECT_EQ(device.LogCount(cache.string()) - named, 1) << "One line names the cache";
    EXPECT_EQ(ConfigManager::NormalLevelsCount(), 11);
    EXPECT_TRUE(fs::exists(fs::symlink_status(cache))) << "What is there stays";
  }
}

TEST_F(ConfigurationThreads, ACacheOfValuesThatIsNoFileIsNamedWithWhyAndTheValuesStillCome) {
  namespace fs = std::filesystem;
  const fs::path cache = device.Folder() / kValuesCache;
  // The link points to a file that is never made, so the link itself is there but cannot be read
  // through.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"Is a directory", [&] { fs::create_directories(cache / "inside"); }},
      {"it is no regular file", [&] { ASSERT_EQ(mkfifo(cache.c_str(), 0600), 0); }},
      {"which does not exist", [&] { fs::create_symlink(device.Folder() / "gone", cache); }},
  };
  for (const auto& [why, plant] : cases) {
    SCOPED_TRACE(why);
    fs::remove_all(cache);
    plant();
    const std::string refusal = fmt::format("Cannot read {}: ", cache.string());
    const int refused = device.LogCount(refusal);
    const int said = device.LogCount(why);
    device.Restart();
    EXPECT_THAT(Start(), ElementsAre(true));
    EXPECT_EQ(device.LogCount(refusal) - refused, 1);
    EXPECT_EQ(device.LogCount(why) - said, 1);
  }
}

TEST_F(ConfigurationThreads, ACatalogueNameThatClimbsIsNeverAskedFor) {
  device.Services().SetRemoteConfig(R"({"levels_order": "../../secret"})");
  Start();
  // The store sees no request at all: the name is refused on the device, not by the store.
  EXPECT_EQ(device.Services().RequestCount(Service::ObjectStore), 0);
  EXPECT_EQ(device.LogCount("NULL JSON CONFIG ORDER"), 1);
}

TEST_F(ConfigurationThreads, QuittingDoesNotWaitForAStalledCatalogue) {
  device.Services().SetFault(Service::ObjectStore, Fault::Stall);
  ConfigManager::Init();
  FirebaseManager::Init();
  // The values must have loaded and the request must have reached the store, or Restart would find
  // nothing to cancel. With the store stalled, the request ends by cancellation, which the single
  // log line shows.
  ASSERT_TRUE(device.RunUntil(FirebaseConfig::isLoaded));
  device.AwaitStoreRequests(1);
  device.Restart();
  EXPECT_EQ(device.LogCount("The request was cancelled"), 1);
}

}  // namespace
}  // namespace lookwell
