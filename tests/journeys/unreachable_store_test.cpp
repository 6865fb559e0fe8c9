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
constexpr std::string_view kReset = "Failure when receiving data from the peer";

// A player whose settings name a store on loopback, on a port that nobody listens on at first.
class UnreachableStoreThreads : public Journey {
 protected:
  UnreachableStoreThreads() { UseObjectStore(store.Endpoint()); }

  std::string Host() const { return store.Endpoint().substr(std::string_view("http://").size()); }

  int Warnings(std::string_view why) {
    return LogCount(fmt::format("The object store {} cannot be reached: {}", Host(), why));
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

TEST_F(UnreachableStoreThreads, AStoreThatHangsUpBeforeOrAfterReadingIsNamedOnceInEitherWords) {
  store.hangsUp = true;
  store.resetsEveryOther = true;
  store.Listen();
  StartAtLevel(2);
  Wait(60);
  EXPECT_GE(LogCount(kHungUp), 1);
  EXPECT_GE(LogCount(kReset), 1);
  EXPECT_EQ(LogCount("cannot be reached"), 1);
}

TEST_F(UnreachableStoreThreads, AStoreThatTurnsDownEveryRequestIsNamedWithItsAnswerUntilItChanges) {
  const auto turningDown = [](int status, std::string_view code) {
    return SlowStore::Object{
        .bytes = fmt::format("<Error><Code>{}</Code><Message>No.</Message></Error>", code),
        .status = status};
  };
  const std::string warning = fmt::format(
      "The object store {} turns down the requests for the bucket b: it answers ", Host());
  store.PutOtherwise(turningDown(403, "AccessDenied"));
  store.Listen();
  StartAtLevel(2);
  Wait(60);
  EXPECT_EQ(LogCount(warning + "403 AccessDenied"), 1);

  // A wrong bucket, then a clock far off.
  store.PutOtherwise(turningDown(404, "NoSuchBucket"));
  WaitForAGet();
  Wait(60);
  EXPECT_EQ(LogCount(warning + "404 NoSuchBucket"), 1);
  store.PutOtherwise(turningDown(403, "RequestTimeTooSkewed"));
  WaitForAGet();
  Wait(60);
  EXPECT_EQ(LogCount(warning + "403 RequestTimeTooSkewed"), 1);
  EXPECT_EQ(LogCount("turns down the requests"), 3);
  EXPECT_EQ(LogCount("cannot be reached"), 0);
}

TEST_F(UnreachableStoreThreads, AStoreWhoseRepliesRunPastTheirLengthIsNeverCalledUnreachable) {
  // What is left on the connection is all that the next request on it hears.
  store.PutOtherwise(SlowStore::Object{.bytes = "{}", .excess = "left over"});
  store.Listen();
  StartAtLevel(2);
  Wait(60);
  EXPECT_GE(LogCount("Unsupported protocol"), 1);
  EXPECT_EQ(LogCount("cannot be reached"), 0);
}

}  // namespace
}  // namespace lookwell
