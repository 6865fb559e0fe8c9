/*
 * Runs the back-end start-up and the internet probe against simulated services, with restarts and
 * faults between runs. The Firebase tests compare the answers given to listeners, the announced
 * instance id and the stored preference. The probe test uses one controller for all its calls, so
 * each result depends on when the earlier calls were made.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/backend/firebase_manager.h"
#include "data/backend/internet_connection_controller.h"
#include "data/backend/sdk_controller.h"
#include "platform/preferences.h"
#include "services/online_device.h"

namespace lookwell {
namespace {

using testing::ElementsAre;

TEST(FirebaseManager, FetchesTheInstanceIdOnceAndForgetsItWhenTheSuiteIsUnavailable) {
  OnlineDevice device;
  std::vector<std::string> announced;
  std::vector<bool> answers;
  // Listens once before start-up and once after it, so two answers show that a late listener is
  // served too. Answers are cleared for each run, while announced collects over all of them.
  const auto start = [&] {
    const auto listen = [&](bool available) { answers.push_back(available); };
    answers.clear();
    FirebaseManager::OnGetFBAnalyticInstanceId().Subscribe(
        Lifetime::Process(), [&](const std::string& id) { announced.push_back(id); });
    FirebaseManager::WhenInited(Lifetime::Process(), listen);
    SDKController::Instance().Init();
    FirebaseManager::Init();
    device.RunFrames(5);
    FirebaseManager::WhenInited(Lifetime::Process(), listen);
  };

  start();
  EXPECT_THAT(answers, ElementsAre(true, true));
  ASSERT_THAT(announced, ElementsAre(FirebaseManager::FbInstanceID()));
  EXPECT_EQ(Preferences::GetString("firebase-instance-id"), announced[0]);

  Preferences::DeleteKey("firebase-instance-id");
  device.Restart();
  start();
  EXPECT_FALSE(FirebaseManager::isGetFBInstanceID());
  // One element after two runs: the second announced no id, and the preference holds the one from
  // the first.
  EXPECT_THAT(announced, ElementsAre(Preferences::GetString("firebase-instance-id")));

  device.Restart();
  device.backend->status = DependencyStatus::UnavailableDisabled;
  start();
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_EQ(FirebaseManager::FbInstanceID(), "");
  EXPECT_EQ(Preferences::GetString("firebase-instance-id"), announced[0]);
  EXPECT_EQ(device.LogCount("Could not resolve all Firebase dependencies: UnavailableDisabled"), 1);
  const auto crashKeys = device.backend->crashReports.Records();
  ASSERT_EQ(crashKeys.size(), 3u);
  EXPECT_EQ(crashKeys.back().dump(), R"({"key":"devBuild","value":"False"})");
}

TEST(FirebaseManager, ACheckThatThrowsNeverEnds) {
  OnlineDevice device;
  device.backend->failsCheck = true;
  FirebaseManager::Init();
  device.RunFrames(5);
  EXPECT_FALSE(FirebaseManager::isInited());
  EXPECT_EQ(device.TakeExceptions().size(), 1u);
}

TEST(InternetConnectionController, FallsBackToTheSecondSiteAndIgnoresHastyCalls) {
  OnlineDevice device;
  auto& probe = InternetConnectionController::Instance();
  // Returns none when no callback came within the wait. The callback writes to a local, so the
  // wait must be long enough for any answer.
  const auto askThenWait = [&](double seconds) {
    std::string answer = "none";
    probe.CheckConnection([&](bool connected) { answer = connected ? "yes" : "no"; });
    device.RunSeconds(seconds);
    return answer;
  };

  EXPECT_EQ(askThenWait(3), "yes");
  EXPECT_TRUE(probe.internetConnected);
  // Calls about 3 and 6 seconds after the first get no answer; the one after 11.1 seconds, below,
  // does.
  EXPECT_EQ(askThenWait(3), "none");
  EXPECT_EQ(askThenWait(5.1), "none");

  device.Settings().probeUrls[0] += "/missing";
  EXPECT_EQ(askThenWait(61), "yes");
  EXPECT_EQ(device.LogCount("[InternetChecker] Connected " + device.Settings().probeUrls[1]), 1);

  device.Services().SetFault(services::Service::Probe, services::Fault::Down);
  EXPECT_EQ(askThenWait(1), "no");
  EXPECT_FALSE(probe.internetConnected);
}

}  // namespace
}  // namespace lookwell
