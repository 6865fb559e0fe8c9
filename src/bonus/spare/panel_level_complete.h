#pragma once

#include "daily/screen_manager.h"
#include "data/save/data_controller.h"

namespace lookwell {

class BonusLevelPromoPopup;

struct PanelLevelCompleteOpenIntent {
  int Level = 0;
  DataController::GameModeType GameMode = DataController::GameModeType::Normal;
};

// A level-complete panel that opens the promotion popup after one particular normal level.
class PanelLevelComplete : public ScreenViewView<PanelLevelCompleteOpenIntent> {
 public:
  Handle<BonusLevelPromoPopup> bonusLevelPromoPopup;

 private:
  void OnOpen() override;
};

}  // namespace lookwell
