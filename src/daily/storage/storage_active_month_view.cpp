/*
 * Shows how much of a month's bonus level was found and turns the card's buttons into a choice of
 * level. OnOpen takes the count from the saved ZoomIt record, out of 75, or from the bonus level's
 * best result, out of 15, depending on ConfigManager. Play, Continue and the replays all end in
 * ButtonPlayOnClick, which raises the replay wish and then the level.
 */
#include "daily/storage/storage_active_month_view.h"

#include <algorithm>

#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "daily/daily_challenge_controller_view.h"
#include "daily/daily_challenge_manager.h"
#include "daily/storage/storage_month_view.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/core/process_state.h"
#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "localization/texts.h"

namespace lookwell {
namespace {

constexpr int kClassicItems = 15;
constexpr int kZoomItItems = 75;

struct UnlockedCardEvents {
  Event<bool> replayChosen;
};

// Counts the flags that are set in the month's record. Without any saved levels, or without a
// record for this month, the answer is 0, which the card shows as not yet begun.
int FoundInZoomIt(Month month) {
  const auto& saved = DataController::Data().SavedZoomItLevels();
  if (!saved) return 0;
  // The month sought is wrapped in an optional that holds a value, so a record whose own month is
  // empty cannot match it.
  const auto record = std::ranges::find(*saved, std::optional(month), &ZoomItLevelData::zoomItData);
  return record == saved->end() ? 0 : std::ranges::count(record->foundedItems, true);
}

// A finished ZoomIt picture leaves its far larger count in the same record.
int BestInClassic(const StorageMonthData& month) {
  const BonusLevelData level = DailyChallengeManager::Data().GetBonusLevel(month.Year, month.Month);
  // The cap keeps the label and the slider within their total: a stored 60 is shown as 15 of 15, a
  // stored 9 as 9 of 15.
  return std::min(level.MaxFoundDifferences, kClassicItems);
}

}  // namespace

Event<bool>& StorageActiveMonthView::ReplayChosen() {
  return ProcessState<UnlockedCardEvents>().replayChosen;
}

// OnOpen passes the found count as maxScore and the number of items as totalScore.
std::string StorageActiveMonthView::GetFoundLabel(int maxScore, int totalScore) {
  return Texts::Game_result_objectsFound(maxScore, totalScore);
}

void StorageActiveMonthView::OnCreate() {
  buttonPlay->Clicked.Subscribe(*this, [this] { ButtonPlayOnClick(); });
  buttonContinue->Clicked.Subscribe(*this, [this] {
    AnalyticsEvents::NewBonusLevelContinue();
    ButtonPlayOnClick();
  });
  buttonReplayLeft->Clicked.Subscribe(*this, [this] { Replay(); });
  buttonReplay->Clicked.Subscribe(*this, [this] { ReplayForVideo(); });
}

void StorageActiveMonthView::OnOpen() {
  BaseView::OnOpen();
  const bool isZoomIt = ConfigManager::IsNewBonusLvlLogic();
  const int total = isZoomIt ? kZoomItItems : kClassicItems;
  const int found = isZoomIt ? FoundInZoomIt({Data.Year, Data.Month}) : BestInClassic(Data);
  // In classic mode the logos and buttons are not touched here and keep the state that they
  // already have.
  if (isZoomIt) ShowZoomItState(found);

  const MonthConfig* decoration = Config::GetMonthConfig(Data.Month);
  monthLabel->SetText(StorageMonthView::GetTitle(Data));
  progressLabel->SetText(GetFoundLabel(found, total));
  // A month without a configuration gives a null decoration and falls back to the default icon.
  monthIcon->SetSprite(decoration ? decoration->Logo() : defaultMonthIcon);
  slider->SetRange(0, total);
  slider->SetValue(found);
}

// Splits the count into three states: 0 offers Play, 1 to 74 offers Continue with the free replay
// beside it, and 75 offers the replay that costs a video. The coloured logo belongs to the last
// state alone. The ranges don't overlap, so the card never shows buttons of two states together.
void StorageActiveMonthView::ShowZoomItState(int found) {
  const bool isFinished = found >= kZoomItItems;
  const bool isUnderWay = found > 0 && !isFinished;
  logoColored->SetActive(isFinished);
  logoBlack->SetActive(!isFinished);
  buttonPlay->Object().SetActive(found == 0);
  buttonContinue->Object().SetActive(isUnderWay);
  buttonReplayLeft->Object().SetActive(isUnderWay);
  buttonReplay->Object().SetActive(isFinished);
}

void StorageActiveMonthView::ButtonPlayOnClick(bool isReplay) {
  // The wish has to go out before the level, so that whoever reacts to the level already knows
  // whether to start afresh. Plain Play and Continue raise false for the same reason: a true left
  // over from an earlier choice would otherwise still hold.
  ReplayChosen().Raise(isReplay);
  // The level is looked up at the click, not kept from OnOpen, so its data is current.
  BonusLevelChoosed.Raise(DailyChallengeManager::Data().GetBonusLevel(Data.Year, Data.Month));
}

void StorageActiveMonthView::Replay() {
  AnalyticsEvents::NewBonusLevelReplay();
  ButtonPlayOnClick(/*isReplay=*/true);
}

void StorageActiveMonthView::ReplayForVideo() {
  // Replay runs after the paid choice has gone through, so the replay analytics event is not sent
  // for a video that was merely asked for.
  const Action replay = Guard([this] { Replay(); });
  UMAdsController::CustomRewardedVideo(
      [replay] { DailyChallengeControllerView::ChoosePaid(replay); });
}

}  // namespace lookwell
