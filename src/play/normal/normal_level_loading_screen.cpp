#include "play/normal/normal_level_loading_screen.h"

#include "content/bundles/ab_requests.h"
#include "content/level/built_in_levels.h"
#include "content/level/level_data.h"
#include "content/load_ab_controller.h"
#include "data/config/config_manager.h"
#include "engine/core/log.h"

namespace lookwell {

std::shared_ptr<const LevelData> NormalLevelLoadingScreen::FindBuiltInLevel() const {
  return BuiltInLevels::FindLevelAsset(Data.LevelIndex);
}

std::string NormalLevelLoadingScreen::BundlePath() const {
  return LoadAbController::Instance().GetLevelStoragePath(Data.LevelIndex);
}

std::string NormalLevelLoadingScreen::ObjectKey() const {
  return LevelAbRequest::ObjectKeyOf(LevelAbRequest::GetKey(Data.LevelIndex));
}

std::string NormalLevelLoadingScreen::LevelKey() const {
  return LevelAbRequest::GetKey(Data.LevelIndex);
}

bool NormalLevelLoadingScreen::IsBundleValid() const {
  return LoadAbController::Instance().IsLevelValid(Data.LevelIndex);
}

void NormalLevelLoadingScreen::Download(ProgressHandler progress, CompleteHandler complete) {
  LoadAbController::Instance().DownloadLevelAsync(Data.LevelIndex, std::move(progress),
                                                  std::move(complete), {}, false);
}

void NormalLevelLoadingScreen::CheckBundleLevel(const LevelData& level) const {
  const auto count = std::ssize(level.Items());
  if (count == LevelData::kNormalItemCount) return;
  Log::Warning("The level {} holds {} item{}, but a normal level is won by finding {}.",
               ConfigManager::LevelOrderConfig().GetPath(Data.LevelIndex), count,
               count == 1 ? "" : "s", LevelData::kNormalItemCount);
}

}  // namespace lookwell
