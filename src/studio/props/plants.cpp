/*
 * Draws plants as pieces that stand on y = 0 and are painted from back to front. Tree and bush
 * share one routine for their leaves, which lays a dark mass, a lighter one and speckles over each
 * other. Pieces that show things keep a copy of them and add them last, over the leaves or the
 * soil. Random draws vary the leaves and blossoms from one plant to the next.
 */
#include "studio/props/plants.h"

#include "studio/props/patterns.h"

namespace lookwell::studio {
namespace {

void DrawFoliage(const Site& site, Rect area, Color leaves) {
  constexpr int kPuffs = 10;
  const auto puffs = [&](Rect within) {
    Shape shape = Oval(within.Inset(within.w * 0.12, within.h * 0.12));
    for (int i = 0; i < kPuffs; ++i) {
      // The puffs' centres lie 0.32 of the area from its middle and their radii follow width plus
      // height. A crown of 232 by 196 gets radii of 32 to 43, which brings its edge close to that
      // of the area.
      const Point rim = Polar(2 * kPi * i / kPuffs, 0.32);
      shape.Add(Circle(within.At(0.5 + rim.x, 0.5 + rim.y),
                       (within.w + within.h) * site.chance.Between(0.075, 0.1)));
    }
    return shape;
  };
  site.Solid(puffs(area), leaves.Darker(0.08));
  // The lighter mass sits to the upper left, which leaves 16% of the width on the right and 23% of
  // the height below in the darker shade. It draws radii of its own, so the two outlines differ.
  site.Fill(puffs({area.x + area.w * 0.06, area.y + area.h * 0.03, area.w * 0.78, area.h * 0.74}),
            Vertical(leaves.Lighter(0.28), leaves));
  site.Fill(Speckles(site.chance, area.Inset(area.w * 0.2, area.h * 0.18), 26, 5),
            leaves.Lighter(0.45).Faded(0.7));
}

}  // namespace

Piece Tree(Color leaves, const Things& inCrown) {
  return {230, 290,
          [=](const Site& site) {
            const Color bark = 0x96623f;
            site.Shadow({0, -4}, 84, 16);
            site.Solid(Shape()
                           .Move({-30, 0})
                           .Bend({-10, -20}, {-16, -130})
                           .Line({16, -130})
                           .Bend({10, -20}, {30, 0})
                           .Bend({0, 8}, {-30, 0})
                           .Close(),
                       bark);
            site.Stroke(Line({{-5, -20}, {-4, -50}}).Add(Line({{6, -44}, {5, -76}})),
                        bark.Darker(0.2), 2);
            // The leaves reach down to -90 and the trunk up to -130, so they hide its flat top.
            DrawFoliage(site, {-116, -286, 232, 196}, leaves);
            site.Spread(inCrown, {-70, -218, 140, 100}, Pose::Hanging);
          },
          kUpright, 96};
}

Piece Palm() {
  return {
      210, 310,
      [](const Site& site) {
        constexpr int kRings = 9;
        site.scene.Depicts(U"🥥");
        site.Shadow({0, -2}, 66, 12);
        // The square makes the trunk lean more the higher it gets: from (-12, -8) at the foot
        // through (-5.5, -126) halfway to (14, -244) at the top.
        const auto trunk = [](double up) { return Point{-12 + 26 * up * up, -8 - 236 * up}; };
        for (int i = 0; i < kRings; ++i) {
          // Each ring covers 0.8 of its ninth of the trunk, and the width shrinks from 24 at the
          // foot to 16.
          site.Rod(Line({trunk(1.0 * i / kRings), trunk((i + 0.8) / kRings)}),
                   Color(0xb98450).Lighter(i % 2 * 0.14), 24 - i);
        }
        const Site crown = site.At(trunk(1));
        for (Point tip :
             {Point{-76, 66}, {78, 68}, {-112, 18}, {112, 20}, {-84, -44}, {86, -42}, {14, -66}}) {
          // A frond is two curves between crown and tip, kept apart by the different heights of
          // their control points. That would leave the nearly upright frond, with its tip at (14,
          // -66), very thin. Only there do the comparisons below count as 1, and they move the
          // control points sideways to x = -2.9 and 31.
          const Point arch{tip.x * 0.5, tip.y * 0.5 - 52};
          const Color green = site.palette.leaves.Lighter(site.chance.Between(0, 0.22));
          crown.Solid(Shape()
                          .Move({})
                          .Bend(arch + Point{tip.x * 0.15 - 12 * (std::abs(tip.x) < 20), -8}, tip)
                          .Bend(arch + Point{24.0 * (std::abs(tip.x) < 20), 48}, {})
                          .Close(),
                      green);
          crown.Stroke(Shape().Move({}).Bend(arch + Point{0, 18}, tip), green.Lighter(0.35), 1.8);
        }
        // Painted last, so that the nuts cover the place where the fronds meet.
        for (Point nut : {Point{-11, 10}, {11, 11}, {0, 21}})
          crown.Solid(Circle(nut, 10), 0x7d5234);
      },
      kUpright, 180};
}

Piece Bush() {
  return {130, 76, [](const Site& site) {
            site.Shadow({0, -4}, 60, 9);
            DrawFoliage(site, {-62, -74, 124, 72}, site.palette.leaves);
            const Color blossom = site.chance.Pick({0xf78fb3, 0xffd84d, 0xfff0f0, 0xf2635f});
            for (int i = 0; i < 7; ++i) {
              // Blossoms stand 15 units apart, the even ones above the line at -38 and the odd
              // ones below it, so that they look scattered yet never share a column.
              const Point at{-45.0 + 15 * i, -38 + (i % 2 ? 1 : -1) * site.chance.Between(4, 20)};
              site.Stroke(Star(at, 5, 2), blossom, 4);
              site.Fill(Circle(at, 2.4), kCream);
            }
          }};
}

Piece GardenBed(const Things& crops) {
  return {270, 150,
          [=](const Site& site) {
            const Rect soil{-128, -112, 256, 90};
            site.Shadow({0, -4}, 136, 10);
            site.Fill(Box(soil, 6), Lit(0x8d6044));
            // Two furrows, moved down so that their centres lie at -77.5 and -32.5. The front one
            // then runs along the foot of the front row.
            site.Fill(Bands(soil, 45, 0.25).Moved(0, 12), 0x744c38);
            site.Rod(Box(soil, 6), site.palette.wood.Lighter(0.25), 7);
            site.Solid(Box({-133, -24, 266, 24}, 4), site.palette.wood);
            site.Fill(Stripes({-133, -24, 266, 24}, 66, 0.03), site.palette.wood.Darker(0.25));
            // The back row goes first because the front row's rectangle starts 2 units above its
            // foot.
            site.Row(crops, {-120, -150, 240, 62});
            site.Row(crops, {-122, -90, 244, 58});
          },
          kFlat};
}

}  // namespace lookwell::studio
