/*
 * Builds indoor pieces, each returned as a width, a height and a function that draws it later on a
 * Site. In a drawing function x = 0 is the middle of the piece, y = 0 is the floor and up is
 * negative, so a box at y -104 with height 92 ends 12 above the floor. Shapes are painted from
 * back to front, and that order is what puts things inside, on top of or behind a part. Random
 * choices are made through site.chance while drawing, not while building. The functions with
 * parameters capture them by value, so they do not depend on the caller's variables staying alive.
 */
#include "studio/props/furniture.h"

#include "studio/props/patterns.h"
#include "studio/props/people.h"

namespace lookwell::studio {
namespace {

// Distance from the top of one cubby to the top of the next. The cubby itself is 8 less, which
// leaves a board of 8 between two of them.
constexpr double kCubbyHeight = 74;

// Makes a new random choice on each call, so a piece calls it once and keeps the colour. A second
// call could give wood for one part and paint for another.
Color WoodOrPaint(const Site& site) {
  return site.chance.Odds(0.5) ? site.palette.wood : site.Accent().Lighter(0.15);
}

// The top of a box seen from a little above, whose near edge is that of `top`.
Shape Lid(Rect top) {
  // For a top 20 high, the far edge starts 4.4 further in than the near edge at both ends.
  const double taper = top.h * 0.22;
  return Polygon(
      {top.At(0, 1), {top.x + taper, top.y}, {top.Right() - taper, top.y}, top.At(1, 1)});
}

// `apart` is measured between the middles of the legs. Callers ask for legs slightly taller than
// the gap to fill and paint the body afterwards: the dresser's body ends 12 above the floor and
// its legs are 16 high, so 4 are hidden and no gap can show.
void DrawLegs(const Site& site, double apart, double height, Color color) {
  for (double x : {-apart / 2, apart / 2})
    site.Solid(Box(Rect::Standing({x, 0}, 11, height), 3), color.Darker(0.12));
}

void DrawRecess(const Site& site, Rect recess, Color color) {
  // The darker end is at the top, as if the upper edge threw its shade into the hollow.
  site.Fill(Box(recess, 3), Vertical(color.Darker(0.5), color.Darker(0.26)));
}

void DrawDrawer(const Site& site, Rect drawer, Color color) {
  site.Solid(Box(drawer, 4), color.Lighter(0.22));
  site.Solid(Circle(drawer.Centre(), 4), kGold);
}

// Returns the width that the books took.
double DrawBooks(const Site& site, Point corner) {
  // The books are made of plain boxes and do not go through Row or Put, so the scene is told here
  // what they show.
  site.scene.Depicts(U"📚");
  double x = corner.x + 2;
  for (int n = 2 + site.chance.Below(3); n > 0; --n) {
    // Each book is drawn 1.5 narrower than the step to the next one, which leaves a thin gap
    // between spines.
    const double w = site.chance.Between(10, 15), h = site.chance.Between(40, 56);
    site.Solid(Box({x, corner.y - h, w - 1.5, h}, 1.5), site.Accent());
    // Two bands across the spine, 2 in from either side: the spine is w - 1.5 wide, less 4 gives w
    // - 5.5.
    site.Fill(
        Box({x + 2, corner.y - h + 8, w - 5.5, 3}).Add(Box({x + 2, corner.y - 12, w - 5.5, 3})),
        kCream);
    x += w;
  }
  // Counts a margin of 2 at both ends: three books of 12 take 2 + 36 + 2 = 40.
  return x - corner.x + 2;
}

// Draws around x = 0 with the feet at y = 0, so the caller places the chair by moving the site.
// The seat comes last because it hides the upper ends of the legs and the lower ends of the back.
void DrawChair(const Site& site, Color color) {
  DrawLegs(site, 42, 44, color);
  site.Rod(Arch({-23, -112, 46, 66}), color, 6);
  site.Rod(Line({{-8, -108}, {-8, -50}}).Add(Line({{8, -108}, {8, -50}})), color, 3);
  site.Solid(Box({-30, -54, 60, 16}, 8), color.Lighter(0.15));
}

// `area` must cover the whole of `top`: the pattern is laid over the rectangle and then clipped to
// the shape.
void DrawCloth(const Site& site, const Shape& top, Rect area, Color cloth) {
  site.Solid(top, cloth.Lighter(0.72));
  const Site print = site.Within(top);
  // The stripes and bands share one faint colour, so the places where they cross look stronger and
  // the cloth reads as checked.
  if (site.chance.Odds(0.6)) {
    print.Fill(Stripes(area, 30), cloth.Faded(0.22));
    print.Fill(Bands(area, 20), cloth.Faded(0.22));
  } else {
    print.Fill(Dots(area, 24, 3), cloth.Faded(0.4));
  }
}

}  // namespace

Piece Bookcase(double width, int shelves, const Things& things) {
  // The extra 20 is 12 above the first cubby and 8 that, with the last board, make a base of 16.
  // Three shelves give 3 * 74 + 20 = 242.
  const double height = shelves * kCubbyHeight + 20;
  // The extra 62 is headroom for the row of things standing on top.
  return {width, height + 62, [=](const Site& site) {
            const Color color = WoodOrPaint(site);
            const Rect body = Rect::Standing({}, width - 8, height);
            site.Shadow({0, -2}, width / 2, 9);
            site.Solid(Box(body, 4), color);
            site.Solid(Box({body.x - 4, body.y - 3, width, 11}, 4), color.Lighter(0.15));
            for (int i = 0; i < shelves; ++i) {
              Rect cubby{body.x + 9, body.y + 12 + i * kCubbyHeight, body.w - 18, kCubbyHeight - 8};
              site.Fill(Box(cubby, 3), Vertical(color.Darker(0.16), color.Lighter(0.55)));
              // The cubbies are centred on x = 0, so the mirrored site covers the same cubby and
              // only moves the books to the other end.
              const Site shelf = site.Mirrored(site.chance.Odds(0.5));
              const double books = site.chance.Odds(0.4) ? DrawBooks(shelf, cubby.At(0, 1)) : 0;
              // Things get the width the books left, or the whole cubby when there are none. With
              // a cubby 134 wide and 40 of books, the row starts 40 in and is 94 wide.
              shelf.Row(things, {cubby.x + books, cubby.y + 4, cubby.w - books, cubby.h - 4});
            }
            site.Row(things, {body.x, body.y - 62, body.w, 60});
          }};
}

Piece Dresser(const Things& onTop) {
  return {186, 176, [=](const Site& site) {
            const Color color = WoodOrPaint(site);
            const Rect body{-86, -104, 172, 92};
            site.Shadow({0, -2}, 90, 9);
            DrawLegs(site, 140, 16, color);
            site.Solid(Box(body, 5), color);
            // i % 2 is the column and i / 2 the row, so 0 to 3 fill a grid of two by two.
            for (int i = 0; i < 4; ++i)
              DrawDrawer(site, body.Inset(6, 8).Cell(i % 2, 2, i / 2, 2).Inset(4), color);
            // The near edge lies at -102, 2 below the top of the body, so the two overlap.
            site.Solid(Lid({-92, -122, 184, 20}), color.Lighter(0.3));
            // The row ends at -110, between the lid's far edge at -122 and its near edge at -102,
            // so things stand on the surface and not on its rim.
            site.Row(onTop, {-88, -176, 176, 66});
          }};
}

Piece Wardrobe() {
  return {
      280, 316, [](const Site& site) {
        const Color color = WoodOrPaint(site);
        site.Shadow({0, -2}, 115, 10);
        site.Solid(Box({-108, -254, 216, 254}, 6), color);
        site.Solid(Box({-114, -260, 228, 13}, 5), color.Lighter(0.15));
        // Three hollows from top to bottom, with 7 of the body left visible between neighbours.
        const Rect hats{-98, -242, 196, 64}, rail{-98, -171, 196, 90}, shoes{-98, -74, 196, 62};
        for (Rect recess : {hats, rail, shoes}) DrawRecess(site, recess, color.Lighter(0.4));
        site.Rod(Line({rail.At(0.02, 0.12), rail.At(0.98, 0.12)}), kStone, 3);
        site.Row(kAccessories, hats.Inset(2, 1));
        // The origin moves to the rail and everything grows by 1.15. The row becomes 195.5 wide in
        // a recess of 196, and its 78.2 of height ends just above the recess floor. Changing the
        // scale means checking both.
        site.At(rail.At(0.5, 0.1), 1.15).Row(kClothes, {-85, 0, 170, 68}, Pose::Hanging);
        site.Row(kShoes, shoes.Inset(2, 1));
        // The open doors start at x = 104, outside the recesses that end at 98, so they hide none
        // of the contents. The outer edge is taller than the hinge edge, which makes the door seem
        // to swing towards the viewer.
        for (const Site& side : {site, site.Mirrored()}) {
          side.Solid(Polygon({{104, -245}, {138, -252}, {138, 4}, {104, -8}}), color.Lighter(0.2));
          side.Stroke(Polygon({{112, -232}, {130, -236}, {130, -14}, {112, -20}}),
                      color.Darker(0.12), 2);
          side.Solid(Circle({132, -120}, 4), kGold);
        }
        site.Row(kToys + U"🧳📦", {-105, -318, 210, 59});
      }};
}

Piece Bed(const Things& onQuilt) {
  return {
      330, 185, [=](const Site& site) {
        const Color frame = WoodOrPaint(site), quilt = site.Accent();
        // Draws one end of the bed at `x`: a curved board, then a post that covers its lower part,
        // then a knob. `height` is that of the post; the board and knob rise above it.
        const auto end = [&](double x, double height) {
          site.Solid(Shape()
                         .Move({x - 9, 0})
                         .Line({x - 9, -height})
                         .Bend({x - 2, -height - 90}, {x + 9, -height - 62})
                         .Line({x + 9, 0})
                         .Close(),
                     frame);
          site.Solid(Box(Rect::Standing({x, 0}, 19, height), 5), frame.Lighter(0.1));
          site.Solid(Circle({x, -height - 6}, 11), frame.Lighter(0.2));
        };
        site.Shadow({0, -6}, 165, 15);
        site.Solid(Box({-150, -48, 300, 28}, 4), frame);
        site.Solid(Box({-148, -138, 296, 96}, 16), kWhite.Darker(0.04));
        site.Solid(Box({-138, -140, 58, 68}, 20), site.Accent().Lighter(0.65));
        const Rect cover{-78, -142, 226, 116};
        const Shape blanket = Box(cover, 14);
        site.Solid(blanket, quilt);
        // Keeps the pattern and the shading inside the blanket's rounded corners. The shading box
        // reaches 4 below the blanket and relies on this clip.
        const Site print = site.Within(blanket);
        print.Fill(site.chance.Odds(0.5) ? Checks(cover, 38, 29) : Diamonds(cover, 36, 9),
                   kCream.Faded(0.45));
        print.Fill(Box({cover.x, -62, cover.w, 40}), Vertical(kInk.Faded(0.08), kInk.Faded(0.25)));
        // The turned-down sheet lies over the seam where the pillow ends at -80 and the blanket
        // starts at -78.
        site.Solid(Box({-84, -144, 28, 120}, 10), quilt.Lighter(0.7));
        // The ends come after the bedding because each post overlaps the mattress by 3.5. The head
        // end is the taller one.
        end(-154, 112);
        end(154, 64);
        // The far row goes first so that things in the near row may overlap it.
        site.Row(onQuilt, {-52, -158, 190, 56}, Pose::Lying);
        site.Row(onQuilt, {-30, -98, 140, 54}, Pose::Lying);
      }};
}

Piece Desk(const Things& onTop) {
  return {250, 180, [=](const Site& site) {
            const Color color = WoodOrPaint(site);
            site.Shadow({0, -3}, 122, 11);
            DrawLegs(site, 220, 90, color);
            // The drawers span x 36 to 116 and hide the right leg, which stands around 110. Only
            // the left leg stays in view.
            const Rect drawers{36, -88, 80, 88};
            site.Solid(Box(drawers, 3), color);
            for (int i = 0; i < 3; ++i)
              DrawDrawer(site, drawers.Inset(4).Cell(0, 1, i, 3).Inset(3), color);
            site.Solid(Box({-124, -96, 248, 12}, 3), color);
            site.Solid(Lid({-124, -126, 248, 31}), color.Lighter(0.35));
            site.Row(onTop, {-116, -180, 232, 74});
            // Stands on the floor in the open space to the left of the drawers.
            site.Put(U"🎒🗑🐈🧺📦⚽", {-40, -4});
          }};
}

Piece Sofa(const Things& onSeat) {
  return {270, 150, [=](const Site& site) {
            const Color color = site.Accent();
            site.Shadow({0, -3}, 132, 12);
            DrawLegs(site, 220, 16, site.palette.wood);
            const Rect back{-114, -148, 228, 96}, seat{-108, -72, 216, 40};
            for (int i = 0; i < 2; ++i) site.Solid(Box(back.Cell(i, 2), 26), color.Darker(0.06));
            site.Fill(Dots({-84, -138, 168, 50}, 42, 2.5), color.Darker(0.3));
            site.Solid(Box({-120, -44, 240, 32}, 8), color.Darker(0.1));
            for (int i = 0; i < 2; ++i) site.Solid(Box(seat.Cell(i, 2), 13), color.Lighter(0.3));
            // The arms come after the cushions and cover their outer ends by 6. Their inner edges
            // at 102 leave room for the row below, which ends at 98.
            for (double x : {-118, 118})
              site.Solid(Box(Rect::Standing({x, -12}, 32, 86), 15), color);
            site.Row(onSeat, {-98, -122, 196, 68});
          }};
}

Piece Fireplace(const Things& onMantel) {
  return {200, 196, [=](const Site& site) {
            const Rect body{-88, -126, 176, 126};
            site.Solid(Box(body), 0xe9c9b0);
            // The plain box beneath shows through between the bricks as mortar.
            site.Within(Box(body)).Fill(Bricks(body, 36, 18), 0xc9705a);
            site.Solid(Arch({-48, -96, 96, 92}), 0x3a2430);
            // The glow is not clipped: its radius of 52 is wider than the opening's 48, so some
            // light falls on the bricks.
            site.Fill(Circle({0, -36}, 52), Glow(Color(0xff9a3c).Faded(0.8)));
            // The three flames form one shape so that a single gradient runs through them all.
            site.Fill(Leaf({-14, -8}, {-24, -56}, 24)
                          .Add(Leaf({14, -8}, {22, -60}, 24))
                          .Add(Leaf({0, -6}, {0, -78}, 34)),
                      Vertical(0xff7a30, 0xffc030));
            site.Fill(Leaf({0, -8}, {2, -48}, 18), 0xfff0a0);
            // The logs are painted over the flames, so the fire seems to rise from behind them.
            site.Rod(Line({{-28, -9}, {26, -15}}).Add(Line({{28, -8}, {-20, -15}})), 0x8a5636, 8);
            site.Solid(Box({-96, -6, 192, 10}, 3), kStone);
            site.Solid(Box({-99, -136, 198, 13}, 4), site.palette.wood);
            site.Row(onMantel, {-94, -196, 188, 61});
          }};
}

Piece Chest(const Things& inside) {
  return {176, 136, [=](const Site& site) {
            const Color color = WoodOrPaint(site);
            site.Shadow({0, -2}, 88, 10);
            // The raised lid and its lining stand behind everything else. The contents come next
            // and the front panel after them, which makes the things look as if they were inside.
            site.Solid(Box({-80, -134, 160, 66}, 16), color);
            site.Fill(Box({-71, -125, 142, 56}, 10), color.Lighter(0.55));
            DrawRecess(site, {-83, -76, 166, 20}, color);
            site.Row(inside, {-80, -124, 160, 64});
            site.Solid(Box({-85, -60, 170, 60}, 6), color);
            site.Fill(Bands({-85, -58, 170, 56}, 19, 0.07), color.Darker(0.2));
            // The straps are 60 high, exactly the height of the front panel.
            for (double x : {-56, 56}) site.Solid(Box(Rect::Standing({x, 0}, 12, 60)), kGold);
            site.Solid(Box({-9, -58, 18, 22}, 5), kGold);
          }};
}

Piece Rug(double width, const Things& onIt) {
  const double depth = width * 0.42;
  return {width, depth,
          [=](const Site& site) {
            const Site flat = site.Flat();
            const Rect area = Rect::Standing({}, width, depth);
            const Color colors[] = {site.Accent(), site.Accent().Lighter(0.4), kCream};
            // Zero doubles as the sign for an oval rug; otherwise this is the corner radius.
            const double radius = site.chance.Odds(0.6) ? 0 : 14;
            // Paints from the outside in, each ring covering the middle of the last. For a width
            // of 300 the fifth ring is inset by 60 and about 30, leaving 180 by 65.5. Colours
            // repeat after three rings, but the growing lightness keeps the repeats apart.
            for (int ring = 0; ring < 5; ++ring) {
              const Rect band = area.Inset(ring * width * 0.05, ring * depth * 0.06);
              flat.Fill(radius ? Box(band, radius) : Oval(band),
                        colors[ring % 3].Lighter(0.12 * ring));
            }
            flat.Spread(onIt, area.Inset(width * 0.12, depth * 0.18).Moved(0, 16));
          },
          kFlat};
}

Piece FloorLamp() {
  return {76, 200, [](const Site& site) {
            // Painted first so the stand and shade lie over the light. The glow reaches beyond the
            // width and height given for the piece.
            site.Fill(Circle({0, -150}, 85), Glow(kLamplight.Faded(0.6)));
            site.Rod(Line({{0, -6}, {0, -150}}), kIron, 4);
            site.Solid(Oval({0, -4}, 24, 7), kIron);
            site.Solid(Polygon({{-20, -196}, {20, -196}, {35, -146}, {-35, -146}}), 0xffe08a);
            site.Fill(Scallops({-35, -150, 70, 4}, 12), site.Accent());
          }};
}

Piece Houseplant() {
  return {96, 150, [](const Site& site) {
            site.scene.Depicts(U"🪴");
            site.Shadow({0, -2}, 30, 7);
            // Runs roughly from the widest leaves to the most upright, so the middle ones end up
            // in front.
            for (double lean : {-0.85, 0.85, -0.45, 0.5, -0.1, 0.2}) {
              // Subtracting a quarter turn makes a lean of 0 point straight up. Leaning leaves are
              // shorter: 0.85 takes 34 off the length, while 0.1 takes 4. The longest upright tip
              // stays just inside the height of 150.
              const Point root{0, -44},
                  tip = root +
                        Polar(lean - kPi / 2, site.chance.Between(92, 110) - 40 * std::abs(lean));
              const Color green = site.palette.leaves.Lighter(site.chance.Between(0, 0.25));
              site.Solid(Leaf(root, tip, 26), green);
              site.Stroke(Line({root, root + (tip - root) * 0.8}), green.Lighter(0.4), 1.5);
            }
            const Color pot = site.Accent();
            // The pot is painted after the leaves, and its rim covers the point where they all
            // start.
            site.Solid(Polygon({{-26, -44}, {26, -44}, {19, 0}, {-19, 0}}), pot);
            site.Solid(Box({-30, -52, 60, 12}, 4), pot.Lighter(0.2));
          }};
}

Piece RoundTable(const Things& onTop) {
  return {330, 186, [=](const Site& site) {
            const Color cloth = site.Accent();
            site.Shadow({0, -12}, 146, 20);
            // The second pass is mirrored, so both chairs face the table. They are drawn before
            // it, and the cloth covers what reaches under it. Each seat is filled by its own roll.
            for (const Site& side : {site, site.Mirrored()}) {
              const Site chair = side.At({-134, -22});
              DrawChair(chair, site.palette.wood);
              if (site.chance.Odds(0.7)) DrawPerson(chair.At({6, -8}, 0.92), Stance::Seated);
            }
            site.Solid(Oval({0, -6}, 40, 10), kIron);
            site.Rod(Line({{0, -8}, {0, -50}}), kIron, 11);
            const Rect top{-106, -136, 212, 92};
            // The hanging edge of the cloth: along the front of the tabletop from left to right,
            // then back along a slightly larger curve 18 lower.
            site.Solid(Shape()
                           .Arc(top.Centre(), 106, 46, kPi, 0)
                           .Arc(top.Centre() + Point{0, 18}, 108, 47, 0, kPi)
                           .Close(),
                       cloth);
            DrawCloth(site, Oval(top), top, cloth);
            site.Row(onTop, {-60, -164, 120, 54});
            site.Row(onTop, {-86, -112, 172, 52});
          }};
}

Piece LongTable(double width, const Things& onTop) {
  return {width, 186, [=](const Site& site) {
            const Color cloth = site.Accent();
            const Rect top{-width / 2, -150, width, 88};
            site.Shadow({0, -6}, width / 2, 14);
            DrawLegs(site, width - 44, 50, site.palette.wood);
            site.Solid(Scallops({top.x, top.Bottom(), width, 24}, 30), cloth);
            DrawCloth(site, Lid(top), top, cloth);
            // The far row is inset by 22 because the far edge of the tabletop is 19.36 shorter at
            // each end. The near row can use almost the full width.
            site.Row(onTop, {top.x + 22, -186, width - 44, 62});
            site.Row(onTop, {top.x + 6, -125, width - 12, 56});
          }};
}

Piece SideTable(const Things& onTop) {
  return {124, 122, [=](const Site& site) {
            const Color color = WoodOrPaint(site);
            site.Shadow({0, -2}, 50, 8);
            site.Rod(Line({{-30, -50}, {-42, -3}}).Add(Line({{30, -50}, {42, -3}})),
                     color.Darker(0.1), 7);
            // Two ovals 6 apart give the tabletop its thickness.
            site.Solid(Oval({0, -54}, 60, 17), color);
            site.Solid(Oval({0, -60}, 60, 17), color.Lighter(0.35));
            site.Row(onTop, {-58, -122, 116, 66});
          }};
}

Piece Trolley(const Things& things) {
  return {200, 176, [=](const Site& site) {
            const Color color = site.Accent();
            site.Shadow({0, -2}, 94, 9);
            site.Rod(
                Line({{-88, -14}, {-88, -116}})
                    .Add(Shape().Move({88, -14}).Line({88, -124}).Bend({88, -138}, {100, -138})),
                kGold, 4);
            // The upper tray ends at -101 and the lower row starts at -99, so things of full
            // height just fit beneath it.
            for (double y : {-112, -36}) {
              site.Solid(Box({-92, y, 184, 11}, 4), color);
              site.Solid(Lid({-92, y - 14, 184, 15}), color.Lighter(0.6));
              site.Row(things, {-84, y - 63, 168, 59});
            }
            for (double x : {-80, 80}) {
              site.Solid(Circle({x, -11}, 11), kIron);
              site.Fill(Circle({x, -11}, 4), kGold);
            }
          }};
}

Piece Counter(double width, const Things& onShow, const Things& onTop) {
  return {width, 290, [=](const Site& site) {
            const Color color = WoodOrPaint(site);
            const Rect body = Rect::Standing({}, width - 12, 172);
            const Rect glass{body.x + 14, body.y + 12, body.w - 28, 132};
            site.Shadow({0, -2}, width / 2, 12);
            // Drawn before the counter, which then hides the lower body.
            DrawPerson(site.At({body.x + 76, -112}, 1.1), Stance::Waving);
            site.Solid(Box(body, 8), color);
            site.Fill(Stripes({body.x, -24, body.w, 24}, 22, 0.1), color.Darker(0.2));
            site.Solid(Box(glass, 8), 0xdff3fa);
            // The streaks start above the glass and end below it, so the clip cuts their ends off
            // along its edges.
            site.Within(Box(glass))
                .Stroke(Line({glass.At(0.3, -0.2), glass.At(0.15, 1.2)})
                            .Add(Line({glass.At(0.85, -0.2), glass.At(0.7, 1.2)})),
                        kWhite.Faded(0.6), 30);
            for (int i = 0; i < 2; ++i) {
              const Rect tray = glass.Cell(0, 1, i, 2);
              site.Fill(Box({tray.x, tray.Bottom() - 7, tray.w, 6}, 2), 0x9cc3d6);
              site.Row(onShow, tray.Inset(5));
            }
            site.Solid(Box({-width / 2, body.y - 10, width, 15}, 5), kCream);
            // Starts 140 in to keep clear of the person at 76. The row is width - 156 wide, so the
            // counter must be wider than that.
            site.Row(onTop, {body.x + 140, body.y - 72, body.w - 144, 63});
          }};
}

}  // namespace lookwell::studio
