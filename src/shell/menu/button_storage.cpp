/*
 * Passes the menu's request for the bonus levels on, without the tutorial.
 */
#include "shell/menu/button_storage.h"

#include "daily/daily_challenge_manager.h"

namespace lookwell {

void ButtonStorage::OpenBonusLevelsStorage() {
  DailyChallengeManager::OpenBonusStorage(/*withTutorial=*/false);
}

}  // namespace lookwell
