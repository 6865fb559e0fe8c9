/*
 * Turns Escape into an event and P into a time scale, once in each late step.
 */
#include "ui/popups/native_back_button_manager.h"

#include "engine/input/input.h"
#include "engine/time/time.h"

namespace lookwell {
namespace {

constexpr float kSlowMotionScale = 0.2f;

}  // namespace

void NativeBackButtonManager::OnLateStep() {
  if (Input::WasKeyPressed(Key::Escape)) OnBackButtonClicked.Raise();
  // This is written every frame, so releasing P restores 1 and a scale set elsewhere does not
  // last.
  Time::SetScale(Input::IsKeyHeld(Key::P) ? kSlowMotionScale : 1);
}

}  // namespace lookwell
