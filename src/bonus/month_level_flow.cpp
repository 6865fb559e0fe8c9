/*
 * Ties one flow of bonus months to the calendar: it holds the selected month, turns picks and
 * replays into the flow's own events, and records results under that month. Both flows hear the
 * same screens, so each passes on only the months of its own years. A pick or replay first names
 * the month for analytics and then raises the event that the calendar's navigation answers.
 */
#include "bonus/month_level_flow.h"

#include "bonus/spare/bonus_level_complete_screen.h"
#include "daily/daily_challenge_controller_view.h"
#include "daily/daily_challenge_manager.h"
#include "daily/storage/bonus_level_storage_screen.h"
#include "engine/core/log.h"

namespace lookwell {

void MonthChoice::Connect(bool takesZoomItYears) {
  using Navigation = DailyChallengeControllerView;
  const Lifetime& process = Lifetime::Process();
  Log::Info("BonusLevelManager INIT");
  RequestManager.Init(DigitalOceanSpacesService::ForDataFolder());

  // Each month belongs to one of the two flows, so a pick or a replay costs one video.
  const auto isOwnMonth = [takesZoomItYears](const BonusLevelData& month) {
    // A month of kFirstZoomItYear itself belongs to the flow connected with true; the other flow
    // takes the earlier years.
    return (month.Year >= Navigation::kFirstZoomItYear) == takesZoomItYears;
  };
  BonusLevelCompleteScreen::ReplySelected().Subscribe(process, [=, this](BonusLevelData month) {
    // Both flows report the replayed month.
    isOwnMonth(month) ? BonusLevelReplySelected(month) : NameMonth(month);
  });
  BonusLevelStorageScreen::BonusLevelChoosed().Subscribe(process, [=, this](BonusLevelData month) {
    if (isOwnMonth(month)) BonusLevelFromStorageSelected(month);
  });
  // Not filtered by year: each connected flow holds whichever month was selected last.
  Navigation::BonusLevelSelected().Subscribe(
      process, [this](BonusLevelData month) { selectedBonusLevel = month; });

  exit.Subscribe(process, Navigation::OnExit);
  bonusLevelReplyClicked.Subscribe(process, Navigation::BonusLevelReplyClicked);
  bonusLevelStorageClicked.Subscribe(process, Navigation::BonusLevelStorageClicked);
}

int MonthChoice::GetBonusLevelIndex() const {
  return DailyChallengeManager::LevelManager().GetBonusLevel(selectedBonusLevel);
}

void MonthChoice::RecordProgress(int found) const {
  DailyChallengeManager::Data().UpdateBonusLevelProgress(selectedBonusLevel.Year,
                                                         selectedBonusLevel.Month, found);
}

void MonthChoice::NameMonth(const BonusLevelData& month) {
  currentNameMonth = fmt::format("{}-{}", month.Month, month.Year);
}

void MonthChoice::BonusLevelReplySelected(const BonusLevelData& month) {
  NameMonth(month);
  bonusLevelReplyClicked.Raise({month, DailyChallengeManager::LevelManager().GetBonusLevel(month)});
}

void MonthChoice::BonusLevelFromStorageSelected(const BonusLevelData& month) {
  NameMonth(month);
  // The second value is the month's number here, whereas a replay sends the bonus level id.
  bonusLevelStorageClicked.Raise({month, month.Month});
}

}  // namespace lookwell
