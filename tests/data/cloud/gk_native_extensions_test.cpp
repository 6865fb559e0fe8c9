/*
 * Sends save requests and plays the native side's answer from another thread, checking that
 * callbacks run on the main thread and that a second pending request is refused.
 */
#include "data/cloud/ios/gk_native_extensions.h"

#include <gmock/gmock.h>

#include <thread>

#include "foundation/main_thread.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

TEST(GKNativeExtensionsThreads, OneRequestOfAKindAtATimeAnsweredOnTheMainThread) {
  TestApplication app;
  MainThread::Instance().Init();
  std::vector<std::string> answers;
  const auto note = [&](std::optional<SavedGameDataGameCenter> record) {
    EXPECT_TRUE(Application::IsMainThread());
    answers.push_back(record ? record->deviceName : "refused");
  };
  GKNativeExtensions::GKSaveGame("first", "game.dat", note);
  // The record points into a string that dies with this thread, so the name must be copied during
  // the call.
  std::jthread native([] {
    const std::string device = "a phone whose name is gone after the call";
    const NativeSavedGame record{device.c_str(), "game.dat", 0};
    GKNativeExtensions::saveCompleteCalled(&record);
  });
  native.join();
  GKNativeExtensions::GKSaveGame("second", "game.dat", note);
  GKNativeExtensions::GKSaveGame("third", "game.dat", note);
  // The third request is refused at once because the second is still waiting; the first one's
  // answer arrives only with these frames.
  app.RunFrames(2);

  EXPECT_THAT(answers, testing::ElementsAre("refused", testing::StartsWith("a phone")));
}

}  // namespace
}  // namespace lookwell
