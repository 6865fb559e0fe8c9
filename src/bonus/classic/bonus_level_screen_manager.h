/*
 * Gathers the handles through which the classic bonus level's flow reaches its screens and its
 * strip, and gives screens a base class tied to this root. The screens are only forward-declared,
 * because their own headers include this one.
 */
#pragma once

#include <variant>

#include "play/screens/level_screen_manager.h"
#include "ui/views/screen_view.h"

namespace lookwell {

class BonusLevelGameController;
class BonusLevelGameScreen;
class BonusLevelLaunchScreen;
class BonusLevelLoadingScreen;
class BonusLoosePopupScreen;
class BonusWinPopupScreen;

// The root of the classic bonus level's scene, with its screens.
class BonusLevelScreenManager : public LevelScreenManagerOf<BonusLevelScreenManager> {
 public:
  static constexpr char kScreenName[] = "BonusLevelScreen";

  Handle<BonusLevelLoadingScreen> LoadingScreen;
  Handle<BonusLevelGameScreen> GameScreen;
  Handle<BonusLevelLaunchScreen> LaunchScreen;
  // The type is qualified because the field bears the same name and hides it inside the class.
  Handle<lookwell::BonusLoosePopupScreen> BonusLoosePopupScreen;
  Handle<lookwell::BonusWinPopupScreen> BonusWinPopupScreen;
  Handle<BonusLevelGameController> levelGameController;
};

template <class Intent = std::monostate>
using BonusLevelScreenView = ScreenView<BonusLevelScreenManager, Intent>;

}  // namespace lookwell
