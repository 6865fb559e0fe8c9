#include "play/normal/normal_level_loading_screen.h"

#include "content/bundles/ab_requests.h"
#include "content/level/built_in_levels.h"
#include "content/load_ab_controller.h"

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

bool NormalLevelLoadingScreen::IsBundleValid() const {
  return LoadAbController::Instance().IsLevelValid(Data.LevelIndex);
}

void NormalLevelLoadingScreen::Download(ProgressHandler progress, CompleteHandler complete) {
  LoadAbController::Instance().DownloadLevelAsync(Data.LevelIndex, std::move(progress),
                                                  std::move(complete), {}, false);
}

}  // namespace lookwell
