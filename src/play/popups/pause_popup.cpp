/*
 * Turns the two buttons into events in process state and sets up the sound switches once, on
 * creation. Neither button hides the popup; that is left to the subscribers. Showed is raised at
 * each enabling, so it can come many times for one creation.
 */
#include "play/popups/pause_popup.h"

#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"
#include "play/popups/sounds_panel.h"
#include "ui/audio/on_click.h"

namespace lookwell {
namespace {

struct PauseEvents {
  Event<> showed;
  Event<> clickHome;
  Event<> clickContinue;
};

}  // namespace

Event<>& PausePopup::Showed() { return ProcessState<PauseEvents>().showed; }

Event<>& PausePopup::ClickHome() { return ProcessState<PauseEvents>().clickHome; }

Event<>& PausePopup::ClickContinue() { return ProcessState<PauseEvents>().clickContinue; }

void PausePopup::OnCreate() {
  OnClickWithSound(*buttonHome, *this, [] { ClickHome().Raise(); });
  OnClickWithSound(*buttonContinue, *this, [] { ClickContinue().Raise(); });
  soundsPanel->InitState();
}

}  // namespace lookwell
