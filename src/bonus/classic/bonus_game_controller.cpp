/*
 * Adapts the shared play controller to a level where every item is a copy of the same object. Its
 * StateChanged event tells listeners such as the moving strip when to run and when to stand still.
 * A hint goes from RequestHint, which halts them and asks for payment, to Spotlight, which starts
 * a routine that collects the item after a second of play. A level stops through EndGame or Win,
 * and both go through PauseGame.
 */
#include "bonus/classic/bonus_game_controller.h"

#include "bonus/classic/bonus_hidden_list_controller.h"
#include "bonus/classic/bonus_level_launch_screen.h"
#include "content/level/level_data.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "foundation/delay_call.h"
#include "play/items/hidden_item_controller.h"
#include "play/views/timer_view.h"

namespace lookwell {
namespace {

constexpr PlayRules kRules{.countsFinds = false,
                           .missPenaltySeconds = 0,
                           .offersHintAfterMisses = false,
                           .hintZoomsIn = false,
                           .spotlightSize = 1};
constexpr float kSpotlightSeconds = 1;
constexpr float kWinDelaySeconds = 1;

}  // namespace

BonusGameController::BonusGameController() : PlayControllerOf(kRules) {}

// The guard holds for the calls in EndGame and Win too: while the launch screen's time is not yet
// zero, the pause is ignored.
void BonusGameController::PauseGame(bool isShowPopup) {
  if (bonusLevelLaunchScreen->time == 0) PlayController::PauseGame(isShowPopup);
}

// The level is ended before the event is raised, so listeners find it already over.
void BonusGameController::Skip() {
  EndGame();
  OnSkip().Raise();
}

void BonusGameController::EndGame() {
  PauseGame(false);
  // Set apart from the pause, so that IsRunning stays false even if the timer is running.
  isGameOver = true;
}

// Every copy is placed in the scene, but just the first goes into the list, where one entry counts
// for all. The level needs at least one item, and listView has to be a BonusHiddenListController
// for the cast to hold.
void BonusGameController::BuildItems(const LevelData& level) {
  for (const HiddenItem& item : level.Items()) CreateItem(item);
  auto& list = static_cast<BonusHiddenListController&>(*listView);
  list.ClearListView();
  list.AddItem(level.Items().front());
}

void BonusGameController::AfterBuilding() { Log::Info("BONUS GAME CONTROLLER INITED"); }

// Compares the item before and after the base class handles the click, so that a click on one
// already found raises nothing. The event is held back as well when this find has stopped the
// level.
void BonusGameController::ItemClick(HiddenItemController& item) {
  const bool wasFound = item.IsFound();
  PlayController::ItemClick(item);
  if (item.IsFound() != wasFound && IsRunning()) StateChanged().Raise(true);
}

// The strip stands still from here on; it is set going again by the callback handed to PayForHint.
void BonusGameController::RequestHint() {
  StateChanged().Raise(false);
  PayForHint(std::nullopt, [] { StateChanged().Raise(true); });
}

void BonusGameController::Spotlight(HiddenItemController& item) {
  PlayController::Spotlight(item);
  StartRoutine(CollectHinted(item));
}

// The second is one of play: nothing is collected behind a popup or a video.
Routine BonusGameController::CollectHinted(Handle<HiddenItemController> item) {
  for (float seconds = 0; seconds < kSpotlightSeconds;) {
    co_await NextFrame();
    if (IsRunning()) seconds += Time::Delta();
  }
  // The player may have tapped the item during that second, and it must not be collected twice.
  if (!item->IsFound()) HintItemClick(*item);
}

// The clock stops at once, while the blocker stays up until the win effect has had its second.
// Only then are listeners told that everything was found.
void BonusGameController::Win() {
  PauseGame(false);
  PlayWinEffect();
  DelayCall::Run(*this, kWinDelaySeconds, [this] {
    uiBlocker->SetActive(false);
    RaiseAllFound();
  });
}

bool BonusGameController::IsRunning() const { return timer->IsRunning() && !isGameOver; }

}  // namespace lookwell
