/*
 * Gives the ZoomIt flow its screens through handles to forward-declared types, since the headers
 * of the loading and game screens include this one.
 */
#pragma once

#include "play/screens/level_screen_manager.h"
#include "ui/views/screen_view.h"

namespace lookwell {

class BonusWinPopupScreen;
class ZoomItLevelLoadingScreen;
class ZoomItLevelScreen;

// The root of the ZoomIt scene, with its screens.
class ZoomItScreenManager : public LevelScreenManagerOf<ZoomItScreenManager> {
 public:
  static constexpr char kScreenName[] = "ZoomItLevel";

  Handle<ZoomItLevelLoadingScreen> LoadingScreen;
  Handle<ZoomItLevelScreen> GameScreen;
  // The type is qualified because the member bears the same name.
  Handle<lookwell::BonusWinPopupScreen> BonusWinPopupScreen;
};

template <class Intent>
using ZoomItLevelScreenView = ScreenView<ZoomItScreenManager, Intent>;

}  // namespace lookwell
