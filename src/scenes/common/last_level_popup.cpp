/*
 * Builds a popup with a picture, a message and three wide buttons, and hands the buttons to the
 * LastLevelPopup component on the frame's root, which it returns.
 */
#include "scenes/common/last_level_popup.h"

#include "localization/keys.h"
#include "play/popups/last_level_popup.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"
#include "ui/popups/popup_manager.h"

namespace lookwell {

LastLevelPopup& BuildLastLevelPopup(GameObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "LastLevelPopup", {.titleKey = Keys::texts_congratulation});
  kit::Icon(frame.content, "trophy", "trophy", kit::Sized(Vec2(240)));
  kit::Paragraph(frame, "message", Keys::texts_youhavecompletedalllevels, 2);

  auto& popup = frame.root.Add<LastLevelPopup>();
  // The popup gets its id here, but it is not added to a manager's list: that is left to the
  // caller, who gets the reference for it.
  popup.popupId = PopupManager::ActualPopup::LastLevelPopup;
  popup.buttonDailyChallenge = kit::WideButton(
      frame, "buttonDailyChallenge",
      {.tone = theme::kYellow, .icon = "calendar", .key = Keys::texts_dailychallenge});
  popup.buttonMoreGames = kit::WideButton(
      frame, "buttonMoreGames",
      {.tone = theme::kBlue, .icon = "gamepad", .key = Keys::crosspromo_label_moreGames});
  popup.buttonOk = kit::WideButton(frame, "buttonOk", {.key = Keys::button_ok});
  return popup;
}

}  // namespace lookwell
