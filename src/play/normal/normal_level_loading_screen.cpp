/*
 * Answers the base loading screen's questions about one level, all through Data.LevelIndex:
 * whether it is built in, where its bundle is stored, whether that is valid and how to download
 * it.
 */
#include "play/normal/normal_level_loading_screen.h"

#include "content/bundles/ab_requests.h"
#include "content/level/built_in_levels.h"
#include "content/level/level_data.h"
#include "content/load_ab_controller.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"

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

// Returns a phrase for messages, not a key for lookups. The trailing comma of the fallback closes
// its clause, as in "The level at place 7 of the level list, which has no "path", holds 14 items".
std::string NormalLevelLoadingScreen::LevelKey() const {
  const std::string key = LevelAbRequest::GetKey(Data.LevelIndex);
  // A list entry without its "path" has no name but its place.
  if (key.empty())
    return fmt::format("at place {} of the level list, which has no \"path\",", Data.LevelIndex);
  return OutsideText(key);
}

bool NormalLevelLoadingScreen::IsBundleValid() const {
  return LoadAbController::Instance().IsLevelValid(Data.LevelIndex);
}

void NormalLevelLoadingScreen::Download(ProgressHandler progress, CompleteHandler complete) {
  LoadAbController::Instance().DownloadLevelAsync(Data.LevelIndex, std::move(progress),
                                                  std::move(complete), {}, false);
}

// Warns without rejecting the level. The count is written out with its plural, so one item reads
// "1 item" and none "0 items".
void NormalLevelLoadingScreen::CheckBundleLevel(const LevelData& level) const {
  const auto count = std::ssize(level.Items());
  if (count == LevelData::kNormalItemCount) return;
  Log::Warning("The level {} holds {} item{}, but a normal level is won by finding {}.", LevelKey(),
               count, count == 1 ? "" : "s", LevelData::kNormalItemCount);
}

}  // namespace lookwell
