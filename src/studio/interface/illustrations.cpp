/*
 * Paints coloured pictures in layers from back to front, so what comes later covers what came
 * before, and moving a call changes what shows. The larger pictures reuse smaller ones through
 * Pen::Placed, which shifts and scales the square of 100 units. GoldStar therefore turns up in the
 * magnifier, the ribbon and the calendar, and a change to it shows in all of them.
 */
#include "studio/interface/illustrations.h"

namespace lookwell::studio::illustrations {
namespace {

constexpr Point kStarMiddle{50, 53};

// The same star three times: a darker copy 2 units lower as the thickness, the rim, and the face.
// Rounding by 8 against 4.5 is what leaves the rim visible around the face.
void StarBody(Pen& pen, Color rim, Color top, Color bottom) {
  const Shape star = Star(kStarMiddle, 41, 21);
  pen.FillRounded(star.Moved(0, 2), rim.Darker(0.12), 8);
  pen.FillRounded(star, rim, 8);
  pen.FillRounded(star, Vertical(top, bottom), 4.5);
}

}  // namespace

void Magnifier(Pen& pen) {
  constexpr Point kLens{40, 39};
  // Starts about 28 units from the middle of the lens, inside its radius of 36, so the lens
  // painted later hides the end.
  pen.Stroke(Line({{60, 59}, {72, 71}}), 0xe08a12, 10);
  pen.Stroke(Line({{73, 74}, {87, 88}}), 0xb3303f, 17);
  pen.Stroke(Line({{73, 72}, {87, 86}}), 0xf2545b, 17);
  pen.Stroke(Line({{75, 69}, {88, 82}}), kWhite.Faded(0.4), 3.5);
  pen.Fill(Circle(kLens + Point{0, 2.5}, 36), 0xd9820b);
  pen.Fill(Circle(kLens, 36), Vertical(0xffe066, 0xffb020));
  pen.Fill(Circle(kLens, 28.5), 0xd9820b);
  pen.Fill(Circle(kLens, 27), Vertical(0xe9f9ff, 0x7fd0fa));
  // The star's middle (50, 53) lands at 24 + 17 = 41 across and 23 + 18 = 41 down, close to the
  // middle of the lens.
  pen.Placed(kLens - Point{16, 16}, 0.34, 0, [&] { GoldStar(pen); });
  pen.Stroke(Shape().Arc(kLens, 21.5, 21.5, 3.3, 4.3), kWhite, 4);
  pen.Stroke(Shape().Arc(kLens, 32.3, 32.3, 3.6, 5.0), kWhite.Faded(0.6), 2.2);
}

void WindowIcon(Pen& pen) {
  pen.Fill(Box({2, 2, 96, 96}, 22), Vertical(0x4fb0ff, 0x1c74d4));
  pen.Placed({11, 11}, 0.78, 0, [&] { Magnifier(pen); });
}

void GoldStar(Pen& pen) {
  StarBody(pen, 0xf29a0e, 0xffee70, 0xffc21f);
  for (int tip = 0; tip < 5; ++tip) {
    // Tip 0 points straight up. The triangle runs from a tip to the next notch, 36 degrees on, and
    // so shades one half of each point.
    const double angle = tip * 2 * kPi / 5 - kPi / 2;
    pen.Fill(Polygon({kStarMiddle, kStarMiddle + Polar(angle, 45),
                      kStarMiddle + Polar(angle + kPi / 5, 25.5)}),
             Color(0xf29a0e).Faded(0.2));
  }
  pen.Stroke(Line({{47, 21}, {41, 35}}), kWhite.Faded(0.8), 3.5);
}

void EmptyStar(Pen& pen) { StarBody(pen, 0xa9b2c3, 0xc3cad8, 0xdde2eb); }

void StarRibbon(Pen& pen, int goldStars) {
  const auto tail = [&] {
    pen.FillRounded(Polygon({{2, 56}, {20, 56}, {20, 72}, {2, 72}, {7, 64}}), 0xb3303f, 1);
  };
  tail();
  pen.Mirrored(50, tail);
  pen.Fill(Box({11, 49, 78, 18}, 2), Vertical(0xff7a7f, 0xe2474f));

  const Rect places[] = {{13, 37, 25, 25}, {34, 26, 32, 32}, {62, 37, 25, 25}};
  // Gold fills up from the left: with goldStars = 2 the right star stays empty. Zero or less gives
  // no gold, three or more gives all gold.
  for (int i = 0; i < 3; ++i) {
    const auto [x, y, side, unused] = places[i];
    pen.Placed({x, y}, side / 100, 0, [&] { i < goldStars ? GoldStar(pen) : EmptyStar(pen); });
  }
}

void Hand(Pen& pen) {
  constexpr Color kOutline = 0x27406b;
  const Shape palm = Box({33, 48, 50, 38}, 16);
  const Shape fingers = Line({{40, 13}, {40, 62}})
                            .Add(Line({{53, 42}, {53, 62}}))
                            .Add(Line({{65, 45}, {65, 62}}))
                            .Add(Line({{76.5, 50}, {76.5, 68}}))
                            .Add(Line({{20, 55}, {41, 78}}));
  // Both outlines go down before any white, so the white of palm and fingers merges without a line
  // between them. The strokes of 19 and 13 leave an outline of 3, like the palm's.
  pen.FillRounded(palm, kOutline, 3);
  pen.Stroke(fingers, kOutline, 19);
  pen.Fill(palm, kWhite);
  pen.Stroke(fingers, kWhite, 13);
  for (Point gap : {Point{47.3, 40}, Point{59.3, 42}, Point{71.2, 46}}) {
    pen.Stroke(Line({gap, {gap.x, 54}}), kOutline, 2.2);
  }
  const Shape cuff = Box({39, 84, 38, 11}, 4);
  pen.FillRounded(cuff, kOutline, 3);
  pen.Fill(cuff, Lit(0x2c94f4));
}

void Calendar(Pen& pen) {
  const Shape page = Box({8, 13, 84, 78}, 13);
  pen.Fill(page.Moved(0, 4), 0xb9c4d8);
  pen.Fill(page, Vertical(kWhite, 0xeef2fa));
  // The strip has square corners, and the clip cuts them to the rounded top of the page.
  pen.Clipped(page, [&] { pen.Fill(Box({8, 13, 84, 24}), Lit(0xf2484f)); });
  for (double x : {30, 70}) pen.Stroke(Line({{x, 8}, {x, 21}}), 0x55627d, 8);
  // Ten days fill two rows of four and half of the third, which leaves the last two cells to the
  // star.
  for (int day = 0; day < 10; ++day) {
    pen.Fill(Box(Rect{15, 42, 70, 44}.Cell(day % 4, 4, day / 4, 3).Inset(2.5, 2), 3),
             day < 6 ? 0x56c96a : 0xb9c4d8);
  }
  pen.Placed({50, 52}, 0.46, 0, [&] { GoldStar(pen); });
}

}  // namespace lookwell::studio::illustrations
