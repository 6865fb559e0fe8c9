/*
 * Finds popups by id, shows or hides them, and tracks which one is current. Any popup's Hide
 * resets that through the shared event.
 */
#include "ui/popups/popup_manager.h"

#include "engine/core/process_state.h"
#include "engine/input/input.h"
#include "ui/popups/base_popup.h"

namespace lookwell {

Handle<PopupManager> PopupManager::instance() { return ProcessState<Handle<PopupManager>>(); }

void PopupManager::SetActualPopUpNone() {
  if (instance()) instance()->SetActualPopupNone();
}

void PopupManager::ShowById(ActualPopup id) {
  SetActualPopupNone();
  SetShown(id, true);
}

void PopupManager::HideById(ActualPopup id) {
  SetActualPopupNone();
  SetShown(id, false);
}

void PopupManager::CloseAll() {
  SetActualPopupNone();
  for (const auto& popup : basePopups) {
    if (popup) popup->Hide();
  }
}

void PopupManager::OnCreate() {
  BasePopup::OnHide().Subscribe(*this, [this] { SetActualPopupNone(); });
  ProcessState<Handle<PopupManager>>() = *this;
}

void PopupManager::OnStep() {
  const bool isBackKey = Input::WasKeyPressed(Key::Escape);
  // Recorded before the event is raised, because a listener may hide the popup and so reset
  // actualPopup.
  backKeyFoundPopup = isBackKey && actualPopup != ActualPopup::None;
  if (isBackKey) OnBackClick.Raise();
}

void PopupManager::SetShown(ActualPopup id, bool shown) {
  for (const auto& popup : basePopups) {
    if (!popup || popup->popupId != id) continue;
    // Set before the call: Show leaves the id in place, while Hide raises OnHide, which puts it
    // back to None.
    actualPopup = id;
    shown ? popup->Show() : popup->Hide();
  }
}

}  // namespace lookwell
