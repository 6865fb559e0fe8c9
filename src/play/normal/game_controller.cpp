/*
 * Supplies what a normal level adds to PlayController: its time limit, its item count, the
 * tutorial and its analytics. The base class calls these overrides while it builds and plays the
 * level. A hint passes from UseHint to RequestHint, which pays for it, and then to ShowHint.
 */
#include "play/normal/game_controller.h"

#include "analytics/analytics_events.h"
#include "content/level/level_data.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "play/normal/first_level_tutorial.h"
#include "ui/popups/popup_manager.h"

namespace lookwell {
namespace {

int SavedLevel() { return DataController::Data().LevelNumber(); }

}  // namespace

void GameController::UseHint() {
  // Asking for a hint starts the run of misses afresh, so the next offer needs the full number
  // again.
  missClickCount = 0;
  PlayController::UseHint();
}

// A fixed count, not the size of the loaded level: a level with more items is won as soon as this
// many are found.
int GameController::ItemsToFind() const { return LevelData::kNormalItemCount; }

void GameController::OpenCrossDailyPromoPopup() {
  popupManager->ShowById(PopupManager::ActualPopup::BonusLevelPromoPopup);
}

void GameController::CloseCrossDailyPromoPopup() {
  popupManager->HideById(PopupManager::ActualPopup::BonusLevelPromoPopup);
}

void GameController::BeforeBuilding() { AnalyticsEvents::EventLevel_N_started(SavedLevel()); }

std::optional<int> GameController::TimeLimitSeconds() const { return ConfigManager::GameTime(); }

// Runs last in Init, so the tutorial finds its items in place. The saved level must be 1, which
// keeps the tutorial out of replays made later.
void GameController::AfterBuilding() {
  if (ConfigManager::IsFirstLevelTutorialEnabled() && SavedLevel() == 1 &&
      FirstLevelTutorial::IsDue()) {
    _firstLevelTutorial->StartTutorial(*this);
  }
}

bool GameController::IsGuided() const { return FirstLevelTutorial::InTutorial(); }

void GameController::RequestHint() {
  Log::Error("[Tap hint] 2");
  PayForHint(EventParameters{{"SceneName", std::string("Normal")},
                             {"Found", FoundAmount()},
                             {"Level", levelInfo.Number},
                             {"Name", ConfigManager::LevelOrderConfig().GetPath(levelInfo.Number)},
                             {"Time", TimeLeft()}});
}

void GameController::ShowHint() {
  Log::Error("[Tap hint] 4");
  PlayController::ShowHint();
}

void GameController::OnInterstitialShown() {
  PlayController::OnInterstitialShown();
  // The result waits behind the ad, and the win is saved even if the player never comes back.
  if (FoundAmount() >= ItemsToFind()) RaiseAllFound();
}

void GameController::Win() {
  PlayController::Win();
  AnalyticsEvents::AppsFlyerEventEndLevel(SavedLevel());
}

}  // namespace lookwell
