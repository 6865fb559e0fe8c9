/*
 * Switches popup objects on and off, and announces each Hide through one process-wide event, which
 * PopupManager uses to clear its current popup.
 */
#include "ui/popups/base_popup.h"

#include <utility>

#include "engine/core/process_state.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

struct PopupEvents {
  Event<> onHide;
};

}  // namespace

Event<>& BasePopup::OnHide() { return ProcessState<PopupEvents>().onHide; }

void BasePopup::Show() {
  isAside = false;
  AudioController::ButtonClick();
  Object().SetActive(true);
}

void BasePopup::Hide() {
  isAside = false;
  OnHide().Raise();
  AudioController::ButtonClick();
  Object().SetActive(false);
}

void BasePopup::StepAside() {
  // A popup that is already off is not marked, so StepBack cannot open it.
  if (!Object().IsActiveSelf()) return;
  isAside = true;
  Object().SetActive(false);
}

void BasePopup::StepBack() {
  if (std::exchange(isAside, false)) Object().SetActive(true);
}

}  // namespace lookwell
