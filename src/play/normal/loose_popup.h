#pragma once

#include "play/normal/normal_level_screen_manager.h"
#include "play/screens/level_result_screen.h"
#include "play/screens/result_popup.h"

namespace lookwell {

class Text;

// The view of a normal level whose time has run out.
class LoosePopup : public ResultPopup {
 public:
  void SetParams(int level, int found, int from) override;

  Handle<Text> labelNotEnough;
  Handle<Text> labelbtncontinue;
};

class LoosePopupScreen
    : public LevelResultScreen<LoosePopupScreen, NormalLevelScreenManager, LoosePopup> {};

}  // namespace lookwell
