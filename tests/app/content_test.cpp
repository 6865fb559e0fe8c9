#include <gtest/gtest.h>

#include "content/daily/level_manager.h"
#include "content/level/built_in_levels.h"
#include "content/load_ab_controller.h"
#include "data/backend/firebase_manager.h"
#include "data/config/config_manager.h"
#include "data/daily/daily_level.h"
#include "desktop/sdl/sdl_image_decoder.h"
#include "engine/resources.h"
#include "platform/bundle/bundle_file.h"
#include "services/online_device.h"
#include "studio/bucket.h"

namespace lookwell {
namespace {

// Gives 0 for a file that does not parse or has no background, so either fails the comparison with
// the expected count.
std::size_t CountItems(const std::filesystem::path& file) {
  const auto level = LevelData::ParseFrom(BundleFile::Open(file).get());
  return level && level->Background() ? level->Items().size() : 0;
}

TEST(Content, TheGameReadsWhatTheStudioPublishes) {
  OnlineDevice device;
  Host::Current().images = std::make_shared<SdlImageDecoder>();
  const auto publish = [&](const std::string& key) {
    device.Put(key, studio::MakeObject(key).value());
  };
  publish("Android/order.json");
  publish("Android/daily/2026-3.json");
  // Has to be in place before the managers start and ask for it.
  device.Services().SetRemoteConfig(Resources::ReadFile("remote_config.json").value());

  auto& content = LoadAbController::Instance();
  ConfigManager::Init();
  FirebaseManager::Init();
  content.Init();
  content.DownloadDailyLevelsJson();
  device.RunFrames(10);
  EXPECT_TRUE(ConfigManager::IsFirstLevelTutorialEnabled() && ConfigManager::PremiumHintEnabled());
  EXPECT_EQ(ConfigManager::NormalLevelsCount(), 120);

  const auto stageKey = LevelManager::Current().GetLevelStageUrl({2026, 3, 31, 3});
  // The bundle is published under the very key that the game works out, so a mismatch between the
  // two sides fails here.
  publish(stageKey);
  content.DownloadAssetDailyBundleAsync(stageKey, {}, {}, {});
  device.RunFrames(10);
  EXPECT_EQ(CountItems(device.Folder() / "DailyBundles" / stageKey), 15u);

  for (const int level : {1, 2, 3})
    EXPECT_EQ(BuiltInLevels::FindLevelAsset(level)->Items().size(), 15u);
}

}  // namespace
}  // namespace lookwell
