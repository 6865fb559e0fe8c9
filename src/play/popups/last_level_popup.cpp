/*
 * Wires three buttons: one hides the popup, one raises an event in process state and leaves the
 * rest to its subscribers, and one goes straight to the daily challenge without an event.
 */
#include "play/popups/last_level_popup.h"

#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"
#include "play/flow/daily_challenge_entry.h"
#include "ui/audio/on_click.h"

namespace lookwell {
namespace {

struct LastLevelEvents {
  Event<> clickMoreGames;
};

}  // namespace

Event<>& LastLevelPopup::ClickMoreGames() { return ProcessState<LastLevelEvents>().clickMoreGames; }

void LastLevelPopup::OnCreate() {
  OnClickWithSound(*buttonOk, *this, [this] { Hide(); });
  OnClickWithSound(*buttonMoreGames, *this, [] { ClickMoreGames().Raise(); });
  OnClickWithSound(*buttonDailyChallenge, *this, DailyChallengeEntry::Open);
}

}  // namespace lookwell
