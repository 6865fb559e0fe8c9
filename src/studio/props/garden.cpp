/*
 * Builds outdoor pieces, each a size and a drawing function that paints from back to front around
 * x = 0, with the ground at y = 0 and up as negative. Pieces that hold things draw them between
 * their far and near parts, so moving a Row call changes what stands in front. The paddock and the
 * sandpit use two rows, the far one first, and are marked kFlat.
 */
#include "studio/props/garden.h"

#include "studio/props/patterns.h"

namespace lookwell::studio {
namespace {

// The step of half the height gives two rails for any fence. The posts are painted over them and
// reach 5 beyond the rail area above and below.
void DrawRails(const Site& site, Rect fence) {
  const Color wood = site.palette.wood.Lighter(0.15);
  site.Solid(Bands(fence.Inset(0, 2), fence.h / 2, 0.35), wood);
  site.Solid(Stripes(fence.Inset(-30, -3), 70, 0.13), wood.Darker(0.08));
}

}  // namespace

Piece WashingLine(const Things& washing) {
  return {300, 136, [=](const Site& site) {
            for (double x : {-144, 144}) {
              site.Shadow({x, -2}, 12, 4);
              site.Rod(Line({{x, 0}, {x, -132}}), site.palette.wood, 7);
            }
            site.Shadow({0, -4}, 110, 6);
            // The control point is 10 below the ends, so the middle of the line sags by 5, to
            // -121.
            site.Stroke(Shape().Move({-144, -126}).Bend({0, -116}, {144, -126}), kCream, 2.5);
            // The row starts at -125, level with the line, and things hang down from there. It
            // stays 10 inside the posts.
            site.Row(washing, {-134, -125, 268, 66}, Pose::Hanging);
          }};
}

Piece Wheelbarrow(const Things& load) {
  return {210, 134, [=](const Site& site) {
            const Color color = site.Accent();
            site.Shadow({0, -2}, 84, 8);
            // One rod runs from the wheel's hub to the handle, and the second is the leg that
            // reaches the ground.
            site.Rod(Line({{-62, -22}, {50, -44}, {102, -76}}).Add(Line({{40, -42}, {52, -3}})),
                     site.palette.wood, 6);
            site.Solid(Circle({-62, -22}, 22), kIron);
            site.Solid(Circle({-62, -22}, 10), kGold);
            // The load comes before the tray, whose rim then covers its lower edge.
            site.Row(load, {-94, -134, 168, 60});
            site.Solid(Polygon({{-98, -72}, {76, -72}, {52, -36}, {-56, -36}}), color);
            site.Rod(Line({{-98, -73}, {76, -73}}), color.Lighter(0.3), 5);
          }};
}

Piece Paddock(const Things& animals) {
  return {330, 200,
          [=](const Site& site) {
            const Rect straw{-158, -166, 316, 164};
            site.Fill(Box(straw, 16), Lit(0xeccb78));
            // The inset equals the corner radius of the straw, which keeps the specks off the
            // rounded corners.
            site.Fill(Speckles(site.chance, straw.Inset(16), 20, 4), 0xd9ae55);
            // The far fence and its posts come before the animals and the near fence after them,
            // so the animals stand inside. The near row ends at -32, just above the front fence at
            // -30.
            DrawRails(site, {-156, -196, 312, 36});
            for (double x : {-156, 156})
              site.Rod(Line({{x, -186}, {x, -24}}), site.palette.wood, 6);
            site.Row(animals, {-148, -182, 296, 72});
            site.Row(animals, {-148, -108, 296, 76});
            DrawRails(site, {-156, -30, 312, 30});
          },
          kFlat};
}

Piece Sandpit(const Things& toys) {
  return {260, 146,
          [=](const Site& site) {
            const Color color = site.Accent();
            // The far edge is 216 wide and the near one 248, which makes the pit look as if it lay
            // flat.
            const Shape rim = Polygon({{-108, -120}, {108, -120}, {124, -20}, {-124, -20}});
            site.Shadow({0, -4}, 130, 9);
            site.Fill(rim, Vertical(0xecc987, 0xfbe9ba));
            site.Rod(rim, color.Lighter(0.25), 9);
            // The front board covers the near rim. The toys stop at -30, above its top at -18.
            site.Solid(Box({-130, -18, 260, 18}, 4), color);
            site.Row(toys, {-100, -146, 200, 58});
            site.Row(toys, {-110, -88, 220, 58});
          },
          kFlat};
}

Piece Deckchair(const Things& onSeat) {
  return {104, 130, [=](const Site& site) {
            const Color wood = site.palette.wood.Lighter(0.2);
            // Narrow at the top and wide at the bottom, so the seat seems to come forward.
            const Shape sling = Shape()
                                    .Move({-34, -124})
                                    .Line({34, -124})
                                    .Bend({34, -50}, {46, -26})
                                    .Line({-46, -26})
                                    .Bend({-34, -50}, {-34, -124})
                                    .Close();
            site.Shadow({0, -4}, 52, 9);
            for (const Site& side : {site, site.Mirrored()})
              side.Rod(Line({{37, -128}, {40, -50}, {50, -2}}).Add(Line({{48, -30}, {34, -10}})),
                       wood, 5);
            site.Solid(sling, kCream);
            // The striped area is 2 larger than the sling on every side, so the clip alone decides
            // the edge.
            site.Within(sling).Fill(Stripes({-48, -126, 96, 102}, 24), Lit(site.Accent()));
            // The crossbars come last and cover the sling's two ends.
            site.Rod(Line({{-48, -26}, {48, -26}}).Add(Line({{-37, -126}, {37, -126}})), wood, 5);
            site.Put(onSeat, {0, -34});
          }};
}

Piece Beehive() {
  return {100, 170, [](const Site& site) {
            site.Shadow({0, -2}, 42, 7);
            site.Rod(Line({{-26, -30}, {-32, -2}})
                         .Add(Line({{26, -30}, {32, -2}}))
                         .Add(Line({{-44, -32}, {44, -32}})),
                     site.palette.wood, 7);
            // The widths are 80, 77, 68, 53 and 32, so the sides curve in faster towards the top.
            // Coils are 18 high but only 15 apart, and each overlaps the one below by 3. The last
            // ends at -114, where the thing on top is put.
            for (int coil = 0; coil < 5; ++coil) {
              // 36.0 keeps the sum a double; an int computed from `coil` would be a narrowing
              // error inside the braces.
              site.Solid(Box(Rect::Standing({0, -36.0 - 15 * coil}, 80 - 3 * coil * coil, 18), 9),
                         0xf0bc52);
            }
            site.Fill(Arch({-9, -56, 18, 20}), 0x6b4029);
            site.Put(U"🐝🍯🦋", {0, -114}, Pose::Standing, 52);
          }};
}

}  // namespace lookwell::studio
