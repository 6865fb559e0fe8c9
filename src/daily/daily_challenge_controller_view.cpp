/*
 * Listens to the daily challenge manager for the life of the process and turns its choices into
 * level scenes. A daily choice fills DataController with the stage's data, while a bonus choice
 * raises BonusLevelSelected with the month; both do so inside an action given to
 * TransitionManager. The opening of the calendar or the storage is noted in Navigation, and
 * OnBonusCompleteContinue reads that note to lead the player back. A choice in the storage goes
 * through a rewarded video unless ChoosePaid is running.
 */
#include "daily/daily_challenge_controller_view.h"

#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "daily/daily_challenge_manager.h"
#include "daily/level/daily_level_manager.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/core/process_state.h"
#include "engine/objects/scenes.h"
#include "foundation/scene_names.h"
#include "play/flow/level_controller.h"
#include "play/flow/transition_manager.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

using GameMode = DataController::GameModeType;

struct Navigation {
  DailyChallengeControllerView::ScreenAfterBonusType screenAfterBonus{};
  DailyLevel lastDailyLevelChossed;
  // True only while ChoosePaid is running its action.
  bool isChoicePaid = false;
  Event<BonusLevelData> bonusLevelSelected;
};

Navigation& State() { return ProcessState<Navigation>(); }

// The scene loads at the end of the frame, so it finds whatever the caller sets after this.
void LoadLevelScene(GameMode mode) {
  DataController::Instance()->GameMode = mode;
  AudioController::ButtonClick();
  LevelController::Instance().ShowNextLevel();
}

}  // namespace

void DailyChallengeControllerView::Init() {
  const Lifetime& process = Lifetime::Process();
  DailyChallengeManager::Exit().Subscribe(process, OnExit);
  DailyChallengeManager::DailyLevelChossed().Subscribe(process, OnDailyLevelChoosed);
  DailyChallengeManager::BonusLevelChossed().Subscribe(process, OnBonusLevelChossed);
  // A bonus month can also be chosen from the daily level side, and takes the same path as one
  // from the calendar.
  DailyLevelManager::BonusLevelChossed().Subscribe(process, OnBonusLevelChossed);
  DailyChallengeManager::CalendarScreenOpened().Subscribe(process, CalendarScreenOpened);
  DailyChallengeManager::StorageScreenOpened().Subscribe(process, StorageScreenOpened);
  AnalyticsEvents::ConnectSelectedDailyLevel(DailyChallengeManager::DailyLevelSelected);
}

DailyChallengeControllerView::ScreenAfterBonusType
DailyChallengeControllerView::ScreenAfterBonus() {
  return State().screenAfterBonus;
}

DailyLevel DailyChallengeControllerView::LastDailyLevelChossed() {
  return State().lastDailyLevelChossed;
}

Event<BonusLevelData>& DailyChallengeControllerView::BonusLevelSelected() {
  return State().bonusLevelSelected;
}

void DailyChallengeControllerView::OpenResultScreen() {
  DailyChallengeManager::OpenResultScreen(DataController::Instance()->LevelData);
}

void DailyChallengeControllerView::OnDailyLevelChoosed(const DailyLevelChossedEventArgs& args) {
  // Noted at once, before the transition gets to run its action.
  State().lastDailyLevelChossed = args.LevelData;
  // The arguments are copied into the action, which may run after the event that brought them has
  // ended.
  TransitionManager::OpenBonusLevel([args] {
    LoadLevelScene(GameMode::Daily);
    DataController& run = *DataController::Instance();
    run.LevelData = args.LevelData;
    run.DailyLevelUrl = args.LevelUrl;
    run.DailyStageNumber = args.LevelNumber;
    run.DailyLevelDate = args.LevelDate;
  });
}

void DailyChallengeControllerView::OnBonusLevelChossed(const BonusLevelChossedEventArgs& args) {
  TransitionManager::OpenBonusLevel([month = args.LevelData] {
    // Both conditions must hold: with the new logic on, a month of 2022 still gets the plain Bonus
    // mode, and one of 2023 gets NewZoomItBonus.
    const bool isZoomIt = ConfigManager::IsNewBonusLvlLogic() && month.Year >= kFirstZoomItYear;
    LoadLevelScene(isZoomIt ? GameMode::NewZoomItBonus : GameMode::Bonus);
    // Raised after LoadLevelScene, so subscribers already find the right GameMode.
    BonusLevelSelected().Raise(month);
  });
}

void DailyChallengeControllerView::BonusLevelReplyClicked(const BonusLevelChossedEventArgs& args) {
  // The level is started from the callback alone, so nothing happens here until the ad controller
  // calls it.
  UMAdsController::CustomRewardedVideo([args] { OnBonusLevelChossed(args); });
}

void DailyChallengeControllerView::BonusLevelStorageClicked(
    const BonusLevelChossedEventArgs& args) {
  State().isChoicePaid ? OnBonusLevelChossed(args) : BonusLevelReplyClicked(args);
}

void DailyChallengeControllerView::ChoosePaid(const Action& choose) {
  // The flag covers only the call itself. The action has to reach BonusLevelStorageClicked before
  // it returns; a choice made later would ask for a video again.
  State().isChoicePaid = true;
  choose();
  State().isChoicePaid = false;
}

void DailyChallengeControllerView::OnBonusCompleteContinue() {
  if (ScreenAfterBonus() == ScreenAfterBonusType::Storage) {
    return DailyChallengeManager::OpenBonusStorage(/*withTutorial=*/true);
  }
  // Asks for the current month's config before the calendar is opened on today's date.
  DailyChallengeManager::RegisterCurrentMonth();
  DailyChallengeManager::OpenMainScreen(MainScreenOpenIntent(Config::CurrentDate()),
                                        /*checkNewMonth=*/true);
}

void DailyChallengeControllerView::OnExit() {
  // Cleared before the main scene loads, so that scene finds it false.
  DataController::Data().isStartBonusLevel = false;
  AudioController::ButtonClick();
  Scenes::Load(SceneNames::kMain);
}

// The later of the two openings wins, so the note names the screen the player came to last.
void DailyChallengeControllerView::CalendarScreenOpened() {
  State().screenAfterBonus = ScreenAfterBonusType::Calendar;
}

void DailyChallengeControllerView::StorageScreenOpened() {
  State().screenAfterBonus = ScreenAfterBonusType::Storage;
}

}  // namespace lookwell
