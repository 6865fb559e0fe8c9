#include "daily/level/daily_game_controller.h"

#include "content/level/level_data.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/widgets/text.h"
#include "play/views/timer_view.h"

namespace lookwell {
namespace {

constexpr int kShortStageItems = 15;
constexpr int kShortStageSeconds = 90;
constexpr int kLongStageItems = 30;

struct Stage {
  int itemCount = 0;
};

}  // namespace

int DailyGameController::gameItemsCount() { return ProcessState<Stage>().itemCount; }

void DailyGameController::BeforeBuilding() {
  const DailyLevel& day = DataController::Instance()->LevelData;
  dayText->SetText(fmt::format("{0}/{1}", day.Month, day.Day));
  ProcessState<Stage>().itemCount = static_cast<int>(levelInfo.BundleData->Items().size());
  CloseCrossPromo().Subscribe(*this, [] { Log::Info("[aloha] 1"); });
}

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
