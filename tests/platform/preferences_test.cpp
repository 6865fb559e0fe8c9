#include "platform/preferences.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "support/full_disk.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

using namespace nlohmann::literals;

TEST(Preferences, KeepTheirValuesAndTypesOverARestart) {
  TestDevice device;
  Preferences::SetInt("count", -3);
  Preferences::SetFloat("volume", 1);
  Preferences::SetString("name", "Ёж \"1\"");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Application::Quitting().Subscribe(Lifetime::Process(), [] { Preferences::SetInt("late", 1); });
  device.Restart();

  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetString("name"), "Ёж \"1\"");
  EXPECT_EQ(Preferences::GetInt("late"), 1);
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
  EXPECT_EQ(Preferences::GetString("count", "none"), "none");

  Preferences::DeleteAll();
  device.Restart();
  EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST(Preferences, AreWrittenOnPauseAlsoAfterAFailedSave) {
  TestDevice device;
  Preferences::SetInt("count", 1);
  Preferences::Save();
  Preferences::SetInt("count", 2);
  {
    const FullDisk full;
    Preferences::Save();
  }
  EXPECT_EQ(nlohmann::json::parse(device.Read("Preferences.json")), R"({"count":1})"_json);

  device->SetPaused(true);
  EXPECT_EQ(nlohmann::json::parse(device.Read("Preferences.json")), R"({"count":2})"_json);
}

TEST(Preferences, AnUnreadableFileIsKeptAsideOnce) {
  for (const std::string text : {R"({"count":)", "[1]"}) {
    TestDevice device;
    device.Write("Preferences.json", text);
    EXPECT_EQ(Preferences::GetInt("count", 5), 5);
    device.Restart();
    EXPECT_EQ(Preferences::GetInt("count", 5), 5);

    EXPECT_THAT(device.Folder().FileNames(),
                testing::ElementsAre("Preferences.json", "Preferences.json.unreadable-1"));
    EXPECT_EQ(device.Read("Preferences.json.unreadable-1"), text);
  }
}

TEST(PreferencesThreads, AWorkerMayReadWhileTheGameWrites) {
  TestDevice device;
  const std::jthread worker([] {
    for (int i = 0; i < 500; ++i) EXPECT_GE(Preferences::GetInt("0"), 0);
  });
  for (int i = 0; i < 500; ++i) Preferences::SetInt(std::to_string(i % 50), i);
}

}  // namespace
}  // namespace lookwell
