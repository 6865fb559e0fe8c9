#pragma once

#include "engine/core/event.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

class PushButton;

// What nearly every button does: the click sound, then its own work. Ends with the owner.
inline void OnClickWithSound(PushButton& button, const Lifetime& owner, Action action) {
  button.Clicked.Subscribe(owner, [action = std::move(action)] {
    AudioController::ButtonClick();
    action();
  });
}

}  // namespace lookwell
