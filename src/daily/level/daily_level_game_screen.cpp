/*
 * Starts a day's stage by running its controller before handing it the level, and ties an offer's
 * hiding to ClickGetSecondsAfterLoose.
 */
#include "daily/level/daily_level_game_screen.h"

#include "daily/level/daily_level_manager.h"

namespace lookwell {

void DailyLevelGameScreen::OnCreate() {
  LevelGameScreen::OnCreate();
  HideOfferOn(DailyLevelManager::ClickGetSecondsAfterLoose());
}

void DailyLevelGameScreen::StartPlay(const LevelInfo& level) {
  controller->RunGame();
  controller->Init(level);
}

}  // namespace lookwell
