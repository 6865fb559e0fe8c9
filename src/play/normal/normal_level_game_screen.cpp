/*
 * Sets up the screen of a normal level: it hides the offer once extra seconds are requested, and
 * logs a hint tap before the base class handles it.
 */
#include "play/normal/normal_level_game_screen.h"

#include "engine/core/log.h"
#include "play/normal/normal_level_manager.h"

namespace lookwell {

void NormalLevelGameScreen::OnCreate() {
  LevelGameScreen::OnCreate();
  HideOfferOn(NormalLevelManager::ClickGetSecondsAfterLoose());
}

void NormalLevelGameScreen::ButtonHintOnClick() {
  Log::Error("[Tap hint] 1");
  LevelGameScreen::ButtonHintOnClick();
}

}  // namespace lookwell
