#include "ui/popups/base_popup.h"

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
  AudioController::ButtonClick();
  Object().SetActive(true);
}

void BasePopup::Hide() {
  OnHide().Raise();
  AudioController::ButtonClick();
  Object().SetActive(false);
}

}  // namespace lookwell
