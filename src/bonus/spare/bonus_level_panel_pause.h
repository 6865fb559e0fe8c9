#pragma once

#include "bonus/classic/bonus_level_screen_manager.h"
#include "data/save/data_controller.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

class Text;

// A pause panel that holds the strip and the timer for as long as it is open.
class BonusLevelPanelPause : public BonusLevelScreenView<> {
 public:
  Handle<Text> labelPause;
  Handle<Text> labelContinue;

 private:
  void OnOpen() override { SetOpen(true); }
  void OnClose() override { SetOpen(false); }

  void SetOpen(bool isOpen) {
    AudioController::ButtonClick();
    DataController::Data().isShowPanelPause = isOpen;
    Object().SetActive(isOpen);
  }
};

// Marks a bonus scene's pause panel.
class BonusPanelPause : public Component {};

}  // namespace lookwell
