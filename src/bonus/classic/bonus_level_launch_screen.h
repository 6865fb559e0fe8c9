#pragma once

#include "bonus/classic/bonus_level_screen_manager.h"

namespace lookwell {

class Text;

// Counts 3, 2, 1, 0 over the game screen.
class BonusLevelLaunchScreen : public BonusLevelScreenView<> {
 public:
  using BonusLevelLaunchIntent = std::monostate;

  static Event<>& CountComplete();

  Handle<Text> bonusLabel;
  Handle<Text> counterLabel;
  // The number on show; 0 before and after the countdown too.
  double time = 0;

 private:
  void OnOpen() override;

  void CountRoutine(float value);
};

}  // namespace lookwell
