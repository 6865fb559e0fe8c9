/*
 * Gives a day's stage a time limit that depends on the number of items in its picture, shows the
 * timer only when there is a limit, and pays for hints under the day's date.
 */
#include "daily/level/daily_game_controller.h"

#include "data/config/config_manager.h"
#include "play/views/timer_view.h"

namespace lookwell {
namespace {

constexpr int kShortStageItems = 15;
constexpr int kShortStageSeconds = 90;
constexpr int kLongStageItems = 30;

}  // namespace

// Needs the count that BeforeBuilding stores. A picture of 20 items matches neither case, so it is
// played without a limit and AfterBuilding hides its timer.
std::optional<int> DailyGameController::TimeLimitSeconds() const {
  if (gameItemsCount() == kLongStageItems) return ConfigManager::DailyChallengeTime();
  if (gameItemsCount() == kShortStageItems) return kShortStageSeconds;
  return std::nullopt;
}

void DailyGameController::AfterBuilding() {
  timer->Object().SetActive(TimeLimitSeconds().has_value());
}

void DailyGameController::RequestHint() {
  PayForHint(EventParameters{{"SceneName", std::string("Day")},
                             {"Found", FoundAmount()},
                             {"Level", dayText->GetText()},
                             {"Name", std::string("daily")},
                             {"Time", TimeLeft()}});
}

}  // namespace lookwell
