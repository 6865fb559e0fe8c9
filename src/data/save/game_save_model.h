#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/daily/daily_challenge_model.h"
#include "data/daily/month.h"

namespace lookwell {

// The ZoomIt progress of one month.
struct ZoomItLevelData {
  std::optional<Month> zoomItData;
  std::vector<bool> foundedItems;  // In the order of the picture's items.
};

// The player's progress as it is stored. The field names are those of the files.
struct GameSaveModel {
  int LevelNumber = 1;  // The next normal level to play.
  bool IsSounds = true;
  bool IsMusic = true;
  int BonusFreezeCount = 0;
  int BonusHintCount = 0;
  bool IsVibro = true;
  int FoundedHiddenItems = 0;
  std::optional<std::vector<ZoomItLevelData>> zoomItLevelsProgress;
  // Once the daily store has saved, this is its live record.
  std::shared_ptr<DailyChallengeModel> remoteDailyChallengeData;
};

}  // namespace lookwell
