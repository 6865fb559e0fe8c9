/*
 * Paints the rosette of a month from the back to the front: two ribbon tails, the gold frill, the
 * coloured disc and the emoji. The month picks an emblem, whose colour serves both the tails and
 * the disc.
 */
#include "studio/interface/month_badge.h"

#include <array>

#include "studio/drawing/pen.h"

namespace lookwell::studio {
namespace {

constexpr int kBadgePixels = 512;

struct Emblem {
  char32_t emoji;
  Color color;
};

// The position is the month: January comes first, at index 0.
constexpr std::array<Emblem, 12> kEmblems{{
    {U'⛄', 0x3f9be8},
    {U'💝', 0xf0609a},
    {U'🌷', 0x4dbb6a},
    {U'🐣', 0x9a78e8},
    {U'🐝', 0x2fbfae},
    {U'🍓', 0x7cc242},
    {U'🏖', 0x22a9e0},
    {U'🌻', 0x4a7fe8},
    {U'🍎', 0xf0a030},
    {U'🎃', 0x7348b8},
    {U'🍁', 0x2f9c8c},
    {U'🎄', 0xe2474f},
}};

}  // namespace

Image PaintMonthBadge(int month, EmojiFont& font) {
  constexpr Point kMiddle{50, 44};
  // A month outside 1 to 12 makes at() throw std::out_of_range. Month 0 does too, as -1 turns into
  // a huge index.
  const auto [emoji, color] = kEmblems.at(month - 1);
  Image image(kBadgePixels, kBadgePixels);
  Pen pen(image, kBadgePixels / 100.0);

  const auto ribbon = [&, color = color] {
    pen.FillRounded(Polygon({{30, 60}, {49, 68}, {37, 97}, {30, 87}, {18, 89}}),
                    Vertical(color.Darker(0.45), color), 1.2);
    pen.Stroke(Line({{39, 65}, {30.5, 85}}), kWhite.Faded(0.5), 2.5);
  };
  ribbon();
  pen.Mirrored(kMiddle.x, ribbon);

  const Shape frill = Star(kMiddle, 39, 35, 18);
  pen.FillRounded(frill.Moved(0, 1.5), 0xd9820b, 2.5);
  pen.FillRounded(frill, Vertical(0xffe680, 0xffb020), 2.5);
  pen.Fill(Circle(kMiddle, 33), Vertical(0xd9820b, 0xfff0a8));
  pen.Fill(Circle(kMiddle, 31), Lit(color));
  pen.Fill(Circle(kMiddle, 30), Glow(kWhite.Faded(0.85)));
  pen.Stroke(Shape().Arc(kMiddle, 28, 28, 3.5, 4.5), kWhite.Faded(0.6), 1.8);
  // Half the diagonal of this square is about 30.4, so even its corners stay within the disc of
  // radius 31.
  pen.Fit(font.Picture(emoji), Rect::Around(kMiddle, 43, 43));
  return image;
}

}  // namespace lookwell::studio
