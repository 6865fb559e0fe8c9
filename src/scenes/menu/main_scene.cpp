#include "scenes/menu/main_scene.h"

#include "localization/keys.h"
#include "scenes/common/sounds.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "ui/popups/base_popup.h"

namespace lookwell {

void BuildMainScene(GameObject& root) {
  BuildSoundEffects(root);
  BuildMusic(root);
  kit::Backdrop(root);
  kit::Shadowed(kit::KeyLabel(root, "title", Keys::label_main_lookwell, 170, theme::kWhite,
                              kit::At(Anchor::kCenter, {0, 300}, {960, 240})));
  const auto settings =
      kit::MakeButton(root, "ButtonSettings", {.tone = theme::kPlain, .icon = "glyph_gear"},
                      kit::At(Anchor::kTopRight, {-100, -100}, {128, 136}));

  const auto frame = kit::PopupFrame(root, "settingsPopup", {.titleKey = Keys::label_settings});
  kit::Paragraph(frame, "text", Keys::privacy_WeUseSpecificAdNetworks, 5);
  kit::MakeButton(frame.content, "play", {.icon = "glyph_play", .key = Keys::texts_play},
                  kit::Sized(kit::kPopupButtonSize));
  kit::MakeButton(frame.content, "daily",
                  {.tone = theme::kYellow, .icon = "calendar", .key = Keys::texts_dailychallenge},
                  kit::Sized(kit::kPopupButtonSize));
  auto& popup = frame.root.Add<BasePopup>();
  popup.popupId = PopupManager::ActualPopup::SettingsPopup;
  auto& popups = root.Add<PopupManager>();
  popups.basePopups = {popup};
  settings.button.Clicked.Subscribe(popup, [&] { popups.ShowById(popup.popupId); });
  kit::CloseButton(frame, "close").button.Clicked.Subscribe(popup, [&] { popups.CloseAll(); });
  popups.OnBackClick.Subscribe(popup, [&] { popups.CloseAll(); });
}

}  // namespace lookwell
