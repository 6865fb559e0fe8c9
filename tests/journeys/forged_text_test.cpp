#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "data/config/config_manager.h"
#include "platform/files.h"
#include "support/level_journey.h"
#include "support/slow_store.h"

namespace lookwell {
namespace {

// A line break, a forged line, a clear-screen escape, a C1 line break, U+2028 and U+202E.
constexpr std::string_view kForgedKey =
    "content/mine/kitchen\nerror: forged\n\x1b[2J\xC2\x85\xE2\x80\xA8\xE2\x80\xAE";
constexpr std::string_view kShownKey =
    R"("content/mine/kitchen\nerror: forged\n\x1b[2J\u0085\u2028\u202e")";

// A player whose settings name a store on loopback that a stranger fills.
class ForgedTextThreads : public LevelJourney {
 protected:
  ForgedTextThreads() {
    UseObjectStore(store.Endpoint());
    options.beforeBoot = [this] {
      Log::Written().Subscribe(Lifetime::Process(), [this](LogLevel, std::string_view line) {
        loggedBytes += line.size();
      });
    };
  }

  void WaitForTheList() {
    WaitUntil(
        "the level list",
        [] {
          return ConfigManager::LevelOrderConfig().State == BaseConfig::ConfigState::FromRemote;
        },
        60);
  }

  SlowStore store;
  std::atomic<std::size_t> loggedBytes = 0;
};

TEST_F(ForgedTextThreads, NoKeyOrReplyFromTheStoreWritesALineOfItsOwnOrFillsTheLog) {
  const nlohmann::json list = {{"levels",
                                {{{"path", "content/hamsters/hamsters_1"}},
                                 {{"path", "content/beach/beach_24"}},
                                 {{"path", "content/beach/beach_6"}},
                                 {{"path", kForgedKey}},
                                 {{"Path", "content/mine/kitchen"}}}}};
  store.Put("Android/order.json", {.bytes = list.dump()});
  std::string forgedLines;
  while (forgedLines.size() < 4'000'000) forgedLines += "error: forged\n\x1b[2J";
  store.Put("Android/daily/2026-3.json", {.bytes = forgedLines});

  StartAtLevel(4);
  WaitForTheList();
  Tap("ButtonPlay");
  WaitPastAds("TryAgain");
  EXPECT_EQ(LogCount(fmt::format("The level {} is not in the store", kShownKey)), 1);

  // The entry without "path" is named by its place.
  Tap("Home");
  WaitForTarget("ButtonPlay");
  DataController::Data().SetLevelNumber(5);
  Tap("ButtonPlay");
  WaitPastAds("TryAgain");
  EXPECT_EQ(LogCount("The level at place 5 of the level list, which has no \"path\", has not "
                     "loaded"),
            1);

  // The month file has been asked for again and again by now.
  Wait(40);
  EXPECT_GE(store.Gets("Android/daily/2026-3.json"), 3);
  EXPECT_LT(loggedBytes, 1u << 20);
  for (const std::string_view character :
       {"\n", "\r", "\x1b", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xAE"}) {
    EXPECT_EQ(LogCount(character), 0) << testing::PrintToString(std::string(character));
  }
}

}  // namespace
}  // namespace lookwell
