#pragma once

#include "engine/core/event.h"
#include "engine/widgets/push_button.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

// What nearly every button does: the click sound, then its own work. Ends with the owner.
inline void OnClickWithSound(PushButton& button, const Lifetime& owner, Action action) {
  button.Clicked.Subscribe(owner, [action = std::move(action)] {
    AudioController::ButtonClick();
    action();
  });
}

}  // namespace lookwell
