/*
 * Gathers the screens of a normal level's scene, so that the flow can open and close them by
 * handle.
 */
#pragma once

#include <variant>

#include "play/screens/level_screen_manager.h"
#include "ui/views/screen_view.h"

namespace lookwell {

// Declared, not included, because the headers of these screens include this one.
class LastLevelPopup;
class NormalLevelGameScreen;
class LoosePopupScreen;
class WinPopupScreen;
class NormalLevelLoadingScreen;

// The root of the normal level's scene, with its screens.
class NormalLevelScreenManager : public LevelScreenManagerOf<NormalLevelScreenManager> {
 public:
  static constexpr char kScreenName[] = "NormalLevelScreen";

  Handle<NormalLevelLoadingScreen> LoadingScreen;
  Handle<NormalLevelGameScreen> GameScreen;
  // Qualified because the member takes the name of its own type.
  Handle<lookwell::LoosePopupScreen> LoosePopupScreen;
  Handle<lookwell::WinPopupScreen> WinPopupScreen;
  Handle<LastLevelPopup> LastLevelPopupPrefab;
};

// The default intent is for screens that open without data.
template <class Intent = std::monostate>
using NormalLevelScreenView = ScreenView<NormalLevelScreenManager, Intent>;

}  // namespace lookwell
