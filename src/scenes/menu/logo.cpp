/*
 * Lays out the logo in a given spot: an emblem at the top, built in layers from back to front, and
 * the game's name below it.
 */
#include "scenes/menu/logo.h"

#include "localization/keys.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/theme.h"

namespace lookwell {
namespace {

struct Find {
  const char* icon;
  // From the middle of the emblem.
  Vec2 offset;
  // Width and height alike, as the icons are square.
  float size;
  float degrees;
};

// The icon's name also names the object it makes.
constexpr Find kFinds[] = {
    {"hamster", {-340, -90}, 140, 12}, {"puzzle", {-280, 130}, 116, -14},
    {"rocket", {280, 140}, 130, 0},    {"crown", {345, -80}, 130, -14},
    {"sparkle", {-150, 235}, 64, 0},
};

}  // namespace

void BuildLogo(GameObject& parent, const kit::Spot& spot) {
  GameObject& logo = kit::Group(parent, "logo", spot);
  // In a logo 680 high the emblem spans 40 to 440 from the top, and the title's 240 at the bottom
  // starts right there, at 440.
  GameObject& emblem = kit::Group(logo, "emblem", kit::At(Anchor::kTop, {0, -240}, {400, 400}));
  kit::Icon(emblem, "rays", "glyph_rays", kit::Sized({900, 900}), theme::kWhite.WithAlpha(0.2f));
  kit::Icon(emblem, "glow", "glyph_glow", kit::Sized({620, 620}), theme::kWhite.WithAlpha(0.4f));
  for (const Find& find : kFinds) {
    kit::Icon(emblem, find.icon, find.icon, kit::At(Anchor::kCenter, find.offset, Vec2(find.size)))
        .Rect()
        .SetRotation(find.degrees);
  }
  // Last in the emblem, so the glass lies over the rays, the glow and the finds.
  kit::Icon(emblem, "glass", "logo", kit::Fill());
  kit::Shadowed(kit::KeyLabel(logo, "title", Keys::label_main_lookwell, 176, theme::kWhite,
                              kit::Bottom(240)));
}

}  // namespace lookwell
