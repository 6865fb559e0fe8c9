/*
 * Paints stage dressing straight onto a site, and makes props that can hold an object on top. The
 * props are painted later, when their stored function runs, around a foot at y 0 with heights
 * negative. Shapes are laid from back to front, since later marks cover earlier ones.
 */
#include "studio/props/theatre.h"

#include "studio/props/patterns.h"

namespace lookwell::studio {

void DrawCurtains(const Site& site, Rect opening, Color velvet) {
  const double tie = opening.h * 0.62, hem = opening.h;
  // The right curtain is the left one mirrored about the opening's other corner. Fold widths are
  // fixed, whatever the width of the opening.
  for (const Site& side : {site.At(opening.At(0, 0)), site.At(opening.At(1, 0)).Mirrored()}) {
    for (double reach : {1.0, 0.75, 0.5, 0.25}) {
      const Shape fold = Shape()
                             .Move({0, 0})
                             .Line({120 * reach, 0})
                             .Bend({116 * reach, tie * 0.7}, {40 * reach, tie})
                             .Bend({66 * reach, hem * 0.8}, {64 * reach, hem})
                             .Line({0, hem})
                             .Close();
      // Alternate folds are shaded: a reach of 0.75 leaves a remainder of 0.25 and is darkened by
      // 0.15, while 1.0 and 0.5 leave none.
      side.Solid(fold, velvet.Darker(std::fmod(reach, 0.5) * 0.6));
    }
    side.Rod(Line({{2, tie + 4}, {40, tie - 2}}), kGold, 8);
  }
  const Shape pelmet = Scallops({opening.x, opening.y, opening.w, 14}, 90);
  // The gold copy lies 6 lower and goes first, so only its rim shows below the velvet.
  site.Fill(pelmet.Moved(0, 6), kGold);
  site.Solid(pelmet, velvet);
}

void DrawSpotlight(const Site& site, Point lamp, Point pool, double radius, Color light) {
  site.Fill(Shape().Move(lamp).Arc(pool, radius, radius * 0.28, 0, kPi).Close(),
            Vertical(light.Faded(0.45), light.Faded(0.1)));
  site.Fill(Oval(pool, radius, radius * 0.28), light.Faded(0.3));
}

void DrawConfetti(const Site& site, Rect area) {
  for (Color color : site.palette.accents)
    site.Fill(Speckles(site.chance, area, 105, 4), color.Lighter(0.2));
}

Piece Pedestal(const Things& onTop) {
  // The lambda holds its own copy of `onTop`, so the piece may outlive the caller's argument.
  return {116, 140, [=](const Site& site) {
            const Color color = site.Accent();
            const Shape drum =
                Shape().Arc({0, -58}, 46, 13, kPi, 0).Arc({0, -13}, 55, 14, 0, kPi).Close();
            site.Shadow({0, -10}, 58, 14);
            site.Solid(drum, color);
            Shape zigzag;
            for (int i = 0; i < 9; ++i) zigzag.Line({-56 + 14.0 * i, i % 2 ? -42.0 : -10.0});
            site.Within(drum).Stroke(zigzag, kCream, 3.5);
            site.Solid(Oval({0, -58}, 47, 13), kGold.Lighter(0.3));
            // Standing 55 up and at most 80 tall, the object reaches 135, within the 140 that the
            // piece claims.
            site.Put(onTop, {0, -55}, Pose::Standing, 80);
          }};
}

Piece Loudspeaker(const Things& onTop) {
  return {96, 210, [=](const Site& site) {
            const Color ring = site.Accent();
            site.Shadow({0, -2}, 50, 8);
            site.Solid(Box({-44, -150, 88, 150}, 8), kIron.Darker(0.2));
            for (const auto& [y, radius] : {std::pair{-112.0, 20.0}, {-48.0, 32.0}}) {
              site.Rod(Circle({0, y}, radius), ring, 4);
              site.Fill(Circle({0, y}, radius - 2), Radial(kInk, kIron.Lighter(0.2)));
              site.Solid(Circle({0, y}, radius * 0.3), kStone);
            }
            site.Put(onTop, {0, -150});
          }};
}

}  // namespace lookwell::studio
