#include <gmock/gmock.h>

#include <sstream>

#include "app/driver/drive_commands.h"
#include "content/bundles/ab_requests.h"
#include "engine/objects/world.h"
#include "engine/resources.h"
#include "localization/texts.h"
#include "support/level_journey.h"
#include "support/slow_store.h"
#include "support/zip_bytes.h"

namespace lookwell {
namespace {

using testing::HasSubstr;

constexpr int kLevel = 8;

// A player at level 8, whose store has nothing else, and that level's bundle only once the test
// puts it there.
class SlowLinkJourneyThreads : public LevelJourney {
 protected:
  SlowLinkJourneyThreads() {
    options.beforeBoot = [this] {
      Platform::Get<AppSettings>().objectStore.endpoint = store.Endpoint();
    };
  }

  // Once the game has started, which reads the resources.
  void PutLevel(int bytesPerSecond) {
    bundle = ZipBytes({{"p.png", *Resources::ReadFile("icons/star.png")},
                       {"Bundle.asset", R"({"type": "LevelData", "background": "p.png",
                         "items": [{"id": "a", "spriteLevel": "p.png", "spriteUi": "p.png"}]})"}});
    store.Put(Key(), {.bytes = bundle, .bytesPerSecond = bytesPerSecond});
  }

  static std::string Key() { return "Android/" + LevelAbRequest::GetKey(kLevel); }

  static bool IsBarShown() {
    return World::Current().PersistentRoot().Find("progressBar")->IsActive();
  }

  SlowStore store;
  std::string bundle;
};

TEST_F(SlowLinkJourneyThreads, ADownloadHoldsGameTimeOnlySoLongAndStillArrives) {
  StartAtLevel(kLevel);
  // About thirteen seconds.
  PutLevel(2'000);
  Game().longestHold = std::chrono::seconds(1);
  const int earlierGets = store.Gets(Key());
  Tap("ButtonPlay");
  Wait(3);
  EXPECT_LT(store.BodyBytesSent(), bundle.size());
  WaitUntil("the bar", [] { return IsBarShown(); });
  EXPECT_TRUE(Shows(Texts::Text_loading()));

  WaitForPlay();
  EXPECT_EQ(store.Gets(Key()), earlierGets + 1);
  EXPECT_FALSE(IsBarShown());
}

TEST_F(SlowLinkJourneyThreads, TheEndOfTheInputEndsACommandThatADripHoldsUp) {
  StartAtLevel(kLevel);
  PutLevel(20);
  Tap("ButtonPlay");
  std::istringstream input("wait 100000\n");
  std::ostringstream answers;
  AnswerCommands(Game(), input, answers);
  EXPECT_THAT(answers.str(), HasSubstr(R"("ok":false)"));
  EXPECT_LT(store.BodyBytesSent(), bundle.size());
}

}  // namespace
}  // namespace lookwell
