/*
 * Builds a row of three switches, each a button with a caption below it, and gives them to a
 * SoundsPanel. A SoundsView holds both looks of its switch, so that changing state means swapping
 * a sprite and a face colour.
 */
#include "scenes/common/sounds_panel.h"

#include "play/popups/sounds_panel.h"
#include "play/popups/sounds_view.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"

namespace lookwell {
namespace {

constexpr Vec2 kSwitchSize{236, 270};
constexpr Vec2 kButtonSize{150, 158};
// A switch that is off, with its white glyph still at 3:1.
constexpr Color kOffFace = Color::Rgb(128, 136, 150);

SoundsView& BuildSwitch(GameObject& row, std::string name, const std::string& icon) {
  GameObject& object = kit::Group(row, std::move(name), kit::Sized(kSwitchSize));
  // Half the button's height below the top edge puts the button flush with it. Of the height of
  // 270 the button takes 158 and the caption 100, which leaves 12 between them.
  const auto button =
      kit::MakeButton(object, object.Name() + "Button", {.tone = theme::kBlue, .icon = icon},
                      kit::At(Anchor::kTop, {0, -kButtonSize.y / 2}, kButtonSize));
  auto& view = object.Add<SoundsView>();
  view.button = button;
  view.image = button.icon;
  view.imageFace = button.top;
  view.colorOn = theme::kBlue.face;
  view.colorOff = kOffFace;
  view.spriteOn = kit::IconSprite(icon);
  // The name of the off picture is derived: "glyph_sound" needs a "glyph_sound_off" beside it, and
  // so does the icon of a new switch.
  view.spriteOff = kit::IconSprite(icon + "_off");
  view.labelHeader =
      kit::Label(object, "labelHeader", "", theme::kSmallSize, theme::kInk, kit::Bottom(100));
  return view;
}

}  // namespace

SoundsPanel& BuildSoundsPanel(GameObject& column) {
  GameObject& row =
      kit::Row(column, "soundsPanel", 16, kit::Sized({kit::kPopupContentWidth, kSwitchSize.y}));
  auto& panel = row.Add<SoundsPanel>();
  panel.sounds = BuildSwitch(row, "sounds", "glyph_sound");
  panel.music = BuildSwitch(row, "music", "glyph_music");
  panel.vibro = BuildSwitch(row, "vibro", "glyph_vibration");
  return panel;
}

}  // namespace lookwell
