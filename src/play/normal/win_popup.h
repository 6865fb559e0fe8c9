/*
 * Declares the won level's popup and the screen around it, which share one animation: SetParams
 * fades the popup in and closing the screen hides it.
 */
#pragma once

#include "play/normal/normal_level_screen_manager.h"
#include "play/screens/level_result_screen.h"
#include "play/screens/result_popup.h"

namespace lookwell {

class Armature;

// The view of a won normal level.
class WinPopup : public ResultPopup {
 public:
  static constexpr char kBannerAnimation[] = "animation0";

  // Fades in.
  void SetParams(int level, int found, int from) override;
  void ResetStars() { HideAnimation(); }

  Handle<Armature> bannerArmature;

 private:
  void OnStart() override;
};

class WinPopupScreen
    : public LevelResultScreen<WinPopupScreen, NormalLevelScreenManager, WinPopup> {
 private:
  // Hiding it here lets the next SetParams fade it in again.
  void OnClose() override { popup->HideAnimation(); }
};

}  // namespace lookwell
