#pragma once

#include "content/level/level_data.h"

namespace lookwell {

// A level in a bundle whose asset is of the type "BonusLevelDataParse".
struct BonusLevelDataParse : LevelData {
  // Null when there is no bundle, or it holds no such level.
  static std::shared_ptr<const BonusLevelDataParse> ParseFrom(BundleFile* bundle) {
    auto level = Read(bundle, "BonusLevelDataParse");
    return level ? std::make_shared<BonusLevelDataParse>(std::move(*level)) : nullptr;
  }
};

}  // namespace lookwell
