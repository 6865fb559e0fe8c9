#pragma once

#include <string>

#include "engine/objects/game_object.h"

namespace lookwell {

class ErrorPopup;
class LevelScreenManager;
class PlayController;
class PopupManager;

// A closed screen under the root; later ones lie over earlier ones.
template <class View>
View& AddScreen(GameObject& root, std::string name) {
  GameObject& screen = root.AddChild(std::move(name));
  screen.Rect().Stretch();
  screen.SetActive(false);
  return screen.Add<View>();
}

// The template of a loading screen's error popup.
ErrorPopup& BuildErrorPopup(GameObject& parent);

// Sound, the banner's band and the more-games page. The manager is on the scene's root.
void BuildLevelSurroundings(LevelScreenManager& manager);

// What every level scene starts with: its manager, the surroundings and the loading screen, which
// has nothing to show of its own, since the curtain is in front of it.
template <class Manager, class LoadingScreen>
Manager& BeginLevelScene(GameObject& root) {
  auto& manager = root.Add<Manager>();
  BuildLevelSurroundings(manager);
  manager.LoadingScreen = AddScreen<LoadingScreen>(root, "LoadingScreen");
  manager.LoadingScreen->_errorPopup = BuildErrorPopup;
  return manager;
}

// The popup manager with the pause, miss-click and last-level popups. Call it after the screens,
// which they lie over.
PopupManager& BuildLevelPopups(GameObject& root, PlayController& controller);

}  // namespace lookwell
