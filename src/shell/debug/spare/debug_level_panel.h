#pragma once

#include <fmt/core.h>

#include "data/config/config_manager.h"
#include "engine/core/handle.h"
#include "engine/widgets/text.h"
#include "play/level_info.h"

namespace lookwell {

// Names the level in play and its bundle.
class DebugLevelPanel : public Component {
 public:
  void SetLevelInfo(const LevelInfo& level) {
    const std::string path = ConfigManager::LevelOrderConfig().GetPath(level.Number);
    labelDebug->SetText(fmt::format("{0}. {1}", level.Number, path));
  }

  Handle<Text> labelDebug;
};

}  // namespace lookwell
