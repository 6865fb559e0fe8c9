#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/files.h"
#include "support/journey.h"
#include "support/slow_store.h"

namespace lookwell {
namespace {

constexpr std::string_view kRefused = "Couldn't connect to server";
constexpr std::string_view kHungUp = "Server returned nothing";

// A player whose settings name a store on loopback, on a port that nobody listens on at first.
class UnreachableStoreThreads : public Journey {
 protected:
  UnreachableStoreThreads() {
    options.settingsFile = dataFolder / "settings.json";
    Files::Write(*options.settingsFile,
                 fmt::format(R"({{"object_store": {{"endpoint": "{}", "bucket": "b",
                               "access_key": "-", "secret_key": "-"}}}})",
                             store.Endpoint()));
  }

  int Warnings(std::string_view why) {
    const std::string host = store.Endpoint().substr(std::string_view("http://").size());
    return LogCount(fmt::format("The object store {} cannot be reached: {}", host, why));
  }

  // Until the store has been asked for something once more, and the game has heard its answer.
  void WaitForAGet() {
    const int gets = store.AllGets();
    WaitUntil(
        "a GET", [&] { return store.AllGets() > gets; }, 300);
    Wait(1);
  }

  SlowStore store{SlowStore::Refusing{}};
};

TEST_F(UnreachableStoreThreads, ItIsNamedWithWhyOnceUntilTheReasonChanges) {
  StartAtLevel(2);
  // The level list, the month and the levels are asked for again and again.
  Wait(60);
  EXPECT_GE(LogCount(kRefused), 10);
  EXPECT_EQ(Warnings(kRefused), 1);

  // Someone listens now, but hangs up without a word.
  store.hangsUp = true;
  store.Listen();
  WaitForAGet();
  Wait(60);
  EXPECT_EQ(Warnings(kHungUp), 1);

  // It answers, if only that it has none of these; when it hangs up again, that is news again.
  store.hangsUp = false;
  WaitForAGet();
  EXPECT_EQ(Warnings(kHungUp), 1);
  store.hangsUp = true;
  WaitForAGet();
  Wait(60);
  EXPECT_EQ(Warnings(kHungUp), 2);
  EXPECT_EQ(Warnings(kRefused), 1);
}

}  // namespace
}  // namespace lookwell
