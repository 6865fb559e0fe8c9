/*
 * Shows and hides a terms screen and ties its button subscriptions to the time between the two,
 * through listening.
 */
#include "shell/consent/base_terms_screen.h"

#include "engine/core/process_state.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/push_button.h"

namespace lookwell {
namespace {

struct TermsScreenEvents {
  Event<> onHide;
};

}  // namespace

// Not tied to an instance: hiding any such screen raises this one event.
Event<>& BaseTermsScreen::OnHide() { return ProcessState<TermsScreenEvents>().onHide; }

void BaseTermsScreen::Show() {
  listening.Renew();
  Object().SetActive(true);
}

void BaseTermsScreen::Hide() {
  // Raised first, so subscribers run while the screen is still active.
  OnHide().Raise();
  Object().SetActive(false);
  listening.EndLifetime();
}

void BaseTermsScreen::ListenWhileShown(const Handle<PushButton>& button, Action onClick) {
  button->Clicked.Subscribe(listening, std::move(onClick));
}

}  // namespace lookwell
