/*
 * Builds the sky-blue card of a daily challenge illustration and hands it to a painter function,
 * which fills it with stickers, photo pieces and badges. The painters place things in units from
 * the card's middle, with y growing upwards, and none of them keeps state. What is added later is
 * drawn on top, so the order of the calls inside a painter is part of the picture.
 */
#include "scenes/daily/illustrations.h"

#include "engine/resources.h"
#include "engine/widgets/rect_mask.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/theme.h"

namespace lookwell {
namespace {

constexpr Color kCardColor = Color::Rgb(198, 230, 255);

// A square spot given by its middle, so a sticker can change size without drifting.
kit::Spot Square(Vec2 middle, float side) { return kit::At(Anchor::kCenter, middle, Vec2(side)); }

GameObject& Sticker(GameObject& card, const char* icon, Vec2 middle, float side,
                    float degrees = 0) {
  GameObject& sticker = kit::Icon(card, icon, icon, Square(middle, side)).Object();
  sticker.Rect().SetRotation(degrees);
  return sticker;
}

GameObject& Rays(GameObject& card, Vec2 middle, float side) {
  return kit::Icon(card, "rays", "glyph_rays", Square(middle, side)).Object();
}

// A piece of the menu's picture in a white frame; `scroll` picks the piece.
void Photo(GameObject& card, Vec2 middle, Vec2 size, float scroll) {
  GameObject& frame = kit::Panel(card, "photo", theme::kWhite, theme::kPlain.lip, 24,
                                 kit::At(Anchor::kCenter, middle, size));
  GameObject& window = kit::Group(frame, "window", kit::Fill(Insets::All(16)));
  window.Add<RectMask>();
  // The picture is far taller than the window, and the mask cuts off the rest. A positive `scroll`
  // lifts the picture and so shows a lower piece of it. In a frame 340 high the window is 308
  // high, so `scroll` can reach 576 - 154 = 422 before the picture's bottom edge comes into view.
  kit::Shape(window, "picture", theme::kWhite, 0,
             kit::At(Anchor::kCenter, {0, scroll}, {648, 1152}))
      .SetSprite(Resources::LoadSprite("pictures/menu"));
}

}  // namespace

GameObject& BuildIllustration(GameObject& parent, Illustration illustration) {
  // The card has a fixed size and no position of its own, so it suits a popup's column, which
  // places it.
  GameObject& card = kit::Shape(parent, "illustration", kCardColor, 44,
                                kit::Sized({kit::kPopupContentWidth, kIllustrationHeight}))
                         .Object();
  illustration(card);
  return card;
}

void Illustrations::PictureOfTheDay(GameObject& card) {
  Photo(card, {50, 16}, {540, 340}, 190);
  Sticker(card, "calendar", {-235, -70}, 240, 8);
  Sticker(card, "sparkle", {305, 155}, 110);
}

void Illustrations::MissedDay(GameObject& card) {
  constexpr int kColumns = 4;
  constexpr int kMissed = 5;
  constexpr float kStep = 164;
  for (int i = 0; i < 2 * kColumns; ++i) {
    // The row comes from an integer division, so it is 0 or 1. Tile 5 is in column 1 of row 1, and
    // its middle is (-0.5 * 164, -0.4 * 164) = (-82, -65.6).
    const Vec2 middle((i % kColumns - 1.5f) * kStep, (0.6f - i / kColumns) * kStep);
    // The ring is 22 wider than the tile drawn over it, which leaves a border of 11. Tiles other
    // than the missed one get a clear ring.
    kit::Shape(card, "ring", i == kMissed ? theme::kDeepSky : Color::Clear(), 40,
               Square(middle, 166));
    GameObject& tile = kit::Shape(card, "day", theme::kWhite, 30, Square(middle, 144)).Object();
    if (i == kMissed) {
      kit::Label(tile, "number", std::to_string(i + 1), 72, theme::kInk);
    } else {
      Sticker(tile, "star", {0, 0}, 116);
    }
  }
  Sticker(card, "hand", {0, -138}, 150, 24);
}

void Illustrations::MonthPrize(GameObject& card) {
  Rays(card, {0, 30}, 380);
  Sticker(card, "gift", {0, 50}, 230);
  Sticker(card, "star", {-235, 70}, 130, 14);
  Sticker(card, "star", {235, 70}, 130, -14);
  // Nothing shortens the fill, so it keeps the track's full inner width of 564.
  kit::ProgressBar(card, "bar", theme::kWhite, kit::At(Anchor::kCenter, {0, -145}, {580, 64}));
}

void Illustrations::MonthBadges(GameObject& card) {
  const auto badge = [&](int month, Vec2 middle, float side, float degrees) {
    Image& image = kit::Shape(card, "badge", theme::kWhite, 0, Square(middle, side));
    image.SetSprite(Resources::LoadSprite("badges/" + std::to_string(month)));
    image.Rect().SetRotation(degrees);
  };
  Rays(card, {0, 10}, 420);
  badge(1, {-230, -30}, 260, 12);
  badge(10, {230, -30}, 260, -12);
  // The middle badge comes last because it overlaps its neighbours: it starts at x = -170, while
  // the left one reaches -100.
  badge(6, {0, 0}, 340, 0);
}

void Illustrations::SearchThePicture(GameObject& card) {
  Photo(card, {-30, 16}, {580, 340}, 390);
  Sticker(card, "logo", {220, -60}, 280);
}

void Illustrations::OpenedPrize(GameObject& card) {
  // Rays and gift are separate objects, so one can turn while the other swells. The rest pop in
  // one after another, 0.1 seconds apart, and keep their tilt, since PopIn sets just the scale.
  kit::Spin(Rays(card, {0, 0}, 430), 14);
  kit::Pulse(Sticker(card, "gift", {0, 0}, 250), 0.07f, 1.4f);
  kit::PopIn(Sticker(card, "party", {-260, -90}, 160), 0.2f);
  kit::PopIn(Sticker(card, "trophy", {260, -90}, 160), 0.3f);
  kit::PopIn(Sticker(card, "star", {-240, 115}, 110, 16), 0.4f);
  kit::PopIn(Sticker(card, "star", {240, 115}, 110, -16), 0.5f);
}

}  // namespace lookwell
