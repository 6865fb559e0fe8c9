/*
 * Draws stalls, seats, containers and other things for streets and parks, each as a piece around
 * an origin on the ground with y growing downwards. Depth comes from the painting order alone:
 * backs and contents go first, then fronts and roofs that hide their lower or upper ends. Boards,
 * awning, parasol and blanket are shared routines, so a change to one shows in each piece that
 * uses it. Pieces that hold wares or other things keep a copy and draw it when they are painted.
 */
#include "studio/props/street_furniture.h"

#include "studio/props/patterns.h"
#include "studio/props/people.h"

namespace lookwell::studio {
namespace {

// Seams are thin stripes in a darker shade, spaced by the pattern to fit the width: a front 264
// wide has 11 of them.
void DrawBoards(const Site& site, Rect front, Color color) {
  site.Solid(Box(front, 3), color);
  site.Fill(Stripes(front, 24, 0.08), color.Darker(0.2));
}

void DrawParasol(const Site& site, Color color) {
  constexpr int kPanels = 6;
  constexpr double kReach = 92, kRim = -76, kTop = -130;
  site.scene.Depicts(U"⛱");
  site.Rod(Line({{0, 0}, {0, kTop - 6}}), kCream, 5);
  // Spaces the ribs by cosine, so panels look narrower towards the sides, as on a round canopy:
  // the ribs stand at about -92, -73, -40 and 0, then the same on the right. The 0.966 is the
  // cosine at the first rib, pi / 12, which stretches the outer ribs to the full reach; it has to
  // change along with the number of panels.
  const auto rib = [](int i) {
    return -kReach * std::cos(kPi * (i + 0.6) / (kPanels + 1.2)) / 0.966;
  };
  for (int i = 0; i < kPanels; ++i) {
    const double a = rib(i), b = rib(i + 1);
    // The pole is already painted, so the canopy hides its upper part. The middle control point
    // hangs 16 below the rim, which makes the edge sag between the ribs.
    site.Solid(Shape()
                   .Move({0, kTop})
                   .Bend({a * 0.85, kTop + 4}, {a, kRim})
                   .Bend({(a + b) / 2, kRim + 16}, {b, kRim})
                   .Bend({b * 0.85, kTop + 4}, {0, kTop})
                   .Close(),
               i % 2 ? kCream : color);
  }
}

void DrawBlanket(const Site& site, const Things& onIt) {
  const Site flat = site.Flat();
  const Rect area{-112, -116, 224, 112};
  const double turn = site.chance.Within(0.08);
  // Slants a shape about y = -60, the middle of the blanket, and then gives it a slight turn. The
  // back edge at -116 moves about 12 units right and the front edge at -4 as far left. Each layer
  // must go through this with the same turn, or fringe, cloth and pattern would come apart.
  const auto laid = [&](const Shape& shape) {
    return shape.Mapped([](Point p) {
                  return Point{p.x - (p.y + 60) * 0.22, p.y};
                })
        .Turned(area.Centre(), turn);
  };
  const Color color = site.Accent();
  flat.Fill(laid(Box(area.Moved(2, 4), 5)), kInk.Faded(0.14));
  // The negative inset makes these bands stick out 8 units on the left and right. The cloth
  // painted next covers the rest, which leaves a fringe of 14 tassels on each side.
  flat.Fill(laid(Bands(area.Inset(-8, 2), 8, 0.4)), kCream);
  flat.Fill(laid(Box(area, 3)), color.Lighter(0.8));
  switch (site.chance.Below(3)) {
    case 0: flat.Fill(laid(Stripes(area, 44)), color.Lighter(0.2)); break;
    case 1:
      // Stripes and bands are both see-through, so the squares where they cross come out deeper.
      flat.Fill(laid(Stripes(area, 36)), color.Faded(0.42));
      flat.Fill(laid(Bands(area, 28)), color.Faded(0.42));
      break;
    default:
      flat.Fill(laid(Box(area.Inset(7))), color.Lighter(0.25));
      flat.Fill(laid(Dots(area.Inset(18, 12), 31, 4)), kCream);
  }
  // The back row sits 16 units further right than the front one, to follow the slant of the cloth.
  flat.Row(onIt, {-94, -126, 204, 56}, Pose::Lying);
  flat.Row(onIt, {-110, -68, 204, 56}, Pose::Lying);
}

}  // namespace

void DrawAwning(const Site& site, Rect area, Color color) {
  // Twice a whole number plus one is always odd, so both outer stripes have the main colour. A
  // width of 290 gives 9 stripes, and 204 gives 7.
  const int count = static_cast<int>(area.w / 64) * 2 + 1;
  const Rect ridge = area.Inset(16, 0);
  // A shadow on what is behind, so it has to come before the stripes.
  site.Fill(Scallops(area.Inset(4, 0).Moved(0, 20), area.w / count), kInk.Faded(0.12));
  for (int i = 0; i < count; ++i) {
    // The ridge is 16 units shorter at each end but has as many cells, so the stripes fan out from
    // top to bottom.
    const Rect low = area.Cell(i, count), high = ridge.Cell(i, count);
    const Color stripe = i % 2 ? kCream : color;
    // The pitch equals the cell's width, so each stripe ends in exactly one scallop.
    site.Solid(Scallops({low.x, low.Bottom(), low.w, 5}, low.w), stripe.Darker(0.06));
    site.Solid(Polygon({high.At(0, 0), high.At(1, 0), low.At(1, 1), low.At(0, 1)}), stripe);
  }
}

Piece Stall(const Things& wares) {
  return {
      290, 290, [=](const Site& site) {
        const Color color = site.Accent(), wood = site.palette.wood;
        site.Shadow({0, -4}, 144, 14);
        site.Fill(Box({-126, -240, 252, 170}), Vertical(color.Darker(0.3), color.Lighter(0.65)));
        site.Solid(Box({-126, -158, 150, 8}), wood);
        // The shelf's wares stop at x = 22, which leaves the right side free for the seller.
        site.Row(wares, {-120, -217, 142, 60});
        // Stands 56 units up and is painted before the counter and its front, which hide the feet
        // and most of the legs.
        DrawPerson(site.At({72, -56}, 0.98), site.chance.Pick({Stance::Standing, Stance::Waving}));
        for (double x : {-128, 128}) site.Rod(Line({{x, -250}, {x, -4}}), wood, 8);
        site.Solid(Box({-138, -94, 276, 12}, 4), wood.Lighter(0.3));
        site.Row(wares, {-122, -148, 160, 55});
        DrawBoards(site, {-132, -82, 264, 80}, wood.Lighter(0.4));
        // These wares stand before the front boards, and the three boxes painted next cover their
        // foot, so they seem to lie inside.
        site.Row(wares, {-124, -80, 248, 58});
        for (int i = 0; i < 3; ++i)
          DrawBoards(site, Rect{-136, -23, 272, 25}.Cell(i, 3).Inset(2, 0), wood);
        // Comes last, so that it covers the tops of the posts.
        DrawAwning(site, {-145, -288, 290, 48}, color);
      }};
}

Piece Handcart(const Things& wares) {
  return {220, 230, [=](const Site& site) {
            const Color color = site.Accent();
            site.Shadow({0, -3}, 98, 11);
            // The awning's posts and the leg go first, so that the body hides the ends that meet
            // it.
            site.Rod(Line({{-84, -190}, {-84, -90}})
                         .Add(Line({{84, -190}, {84, -90}}))
                         .Add(Line({{70, -40}, {70, -3}}))
                         .Add(Line({{88, -76}, {112, -88}})),
                     kIron, 4);
            site.Solid(Box({-90, -92, 180, 60}, 8), color);
            site.Fill(Scallops({-90, -90, 180, 12}, 22), kCream);
            site.Solid(Box({-96, -100, 192, 10}, 4), site.palette.wood);
            site.Row(wares, {-81, -162, 162, 63});
            const Point hub{-38, -32};
            // Each line runs right through the hub, so four of them an eighth of a turn apart make
            // eight spokes.
            for (int i = 0; i < 4; ++i)
              site.Stroke(Line({hub + Polar(i * kPi / 4, 28), hub - Polar(i * kPi / 4, 28)}),
                          kCream, 3);
            // The hub is 32 units up, and the radius of 29 plus half the rim's width of 6 is 32
            // too, so the wheel just touches the ground.
            site.Rod(Circle(hub, 29), site.palette.wood, 6);
            site.Solid(Circle(hub, 6), kGold);
            DrawAwning(site, {-102, -228, 204, 36}, color);
          }};
}

Piece Bench(const Things& onSeat) {
  return {220, 124, [=](const Site& site) {
            const Color slats = site.chance.Odds(0.6) ? site.palette.wood : site.Accent();
            site.Shadow({0, -4}, 106, 11);
            for (double x : {-88, 88})
              site.Rod(Line({{x, -108}, {x, -50}, {x * 1.08, -3}}), kIron, 6);
            for (double y : {-116, -98, -80}) site.Solid(Box({-102, y, 204, 13}, 4), slats);
            site.Solid(Box({-105, -60, 210, 14}, 4), slats.Lighter(0.3));
            site.Solid(Box({-108, -46, 216, 13}, 4), slats.Lighter(0.15));
            // Painted after the seat and down to its front edge at -46, so that things sit on it
            // and hide part of the backrest.
            site.Row(onSeat, {-98, -112, 196, 66});
          }};
}

Piece Blanket(const Things& onIt) {
  return {250, 130, [=](const Site& site) { DrawBlanket(site, onIt); }, kFlat};
}

Piece ShadedBlanket(const Things& onIt) {
  return {264, 220,
          [=](const Site& site) {
            DrawBlanket(site.At({4, 0}), onIt);
            // The parasol is planted at the back left of the blanket and painted after it, so that
            // its shadow, shifted to the right, falls on the cloth.
            const Site pole = site.Standing({-70, -112});
            pole.Shadow({40, 6}, 84, 24);
            DrawParasol(pole, site.Accent());
          },
          kFlat};
}

Piece Crate(const Things& inside) {
  return {136, 104, [=](const Site& site) {
            const Color wood = site.palette.wood.Lighter(0.2);
            site.Shadow({0, -2}, 68, 8);
            // The dark back board, the contents and the front slats go down in this order, which
            // makes things look as if they stand inside. Their rectangle ends at -42, where the
            // upper slat begins.
            site.Solid(Box({-60, -64, 120, 30}, 3), wood.Darker(0.3));
            site.Row(inside, {-62, -102, 124, 60});
            for (double y : {-42, -20}) site.Solid(Box({-65, y, 130, 20}, 2), wood);
            for (double x : {-58, 58})
              site.Solid(Box(Rect::Standing({x, 0}, 12, 43), 2), wood.Darker(0.1));
          }};
}

Piece Barrel(const Things& onTop) {
  return {
      84, 136, [=](const Site& site) {
        const Color wood = site.palette.wood;
        site.Shadow({0, -3}, 40, 8);
        site.Solid(Shape()
                       .Move({-31, -76})
                       .Bend({-46, -40}, {-31, -6})
                       .Bend({0, 6}, {31, -6})
                       .Bend({46, -40}, {31, -76})
                       .Close(),
                   wood);
        for (double x : {-16, 0, 16})
          site.Stroke(Shape().Move({x, -72}).Bend({x * 1.4, -40}, {x, -2}), wood.Darker(0.2), 1.5);
        for (double y : {-58, -24})
          site.Stroke(Shape().Move({-36, y}).Bend({0, y + 11}, {36, y}), kIron, 5);
        // Covers the upper edge of the body. What stands on top is put 3 units in front of the
        // lid's centre, well within its half height of 9.
        site.Solid(Oval({0, -76}, 31, 9), wood.Lighter(0.3));
        site.Put(onTop, {0, -73});
      }};
}

Piece LampPost() {
  return {54, 230, [](const Site& site) {
            site.Shadow({0, -2}, 20, 6);
            // The glow goes first, so that post and lantern stand out against it.
            site.Fill(Circle({0, -194}, 50), Glow(kLamplight.Faded(0.6)));
            site.Rod(Line({{0, -10}, {0, -172}}), kIron, 5);
            site.Solid(Arch({-11, -36, 22, 36}), kIron);
            const Shape lantern = Polygon({{-11, -174}, {-18, -208}, {18, -208}, {11, -174}});
            site.Fill(lantern, kLamplight);
            site.Stroke(lantern, kIron, 3.5);
            site.Solid(Polygon({{-23, -208}, {0, -226}, {23, -208}}), kIron);
          }};
}

Piece Fountain() {
  return {
      320, 240, [](const Site& site) {
        const Color stone = kStone.Lighter(0.45), spray = kWater.Lighter(0.6);
        site.Shadow({0, -44}, 162, 50);
        // Two arcs of the same size, 28 units apart, give the basin its height. The lower one
        // comes down to -54 + 54 = 0, the ground line.
        site.Solid(Shape().Arc({0, -82}, 156, 54, kPi, 0).Arc({0, -54}, 156, 54, 0, kPi).Close(),
                   stone.Darker(0.1));
        site.Solid(Oval({0, -82}, 156, 54), stone);
        // Smaller than the stone oval, so a rim shows, 18 units wide at the sides and 11 at the
        // front.
        site.Fill(Oval({0, -82}, 138, 43), Vertical(kWater.Darker(0.1), kWater.Lighter(0.3)));
        site.Solid(Box({-13, -168, 26, 80}, 9), stone);
        site.Solid(Shape().Arc({0, -178}, 52, 26, 0, kPi).Close(), stone);
        site.Solid(Oval({0, -178}, 52, 11), spray);
        // One half of the spray is described and painted twice, the second time mirrored. The
        // inner jet falls back into the bowl at 38, within its half width of 52, and the outer one
        // runs over the edge into the basin.
        for (const Site& side : {site, site.Mirrored()}) {
          side.Stroke(Shape().Move({0, -180}).Curve({2, -252}, {34, -244}, {38, -182}), spray, 4);
          side.Stroke(Shape().Move({50, -176}).Bend({66, -166}, {66, -104}), spray.Faded(0.8), 4);
        }
        // All four points lie on the water's oval, and the animals come last, so they float in
        // front of the column.
        for (Point foot : {Point{-100, -66}, {-34, -46}, {36, -46}, {102, -66}})
          site.Put(kPondLife, foot, Pose::Floating, 52);
      }};
}

}  // namespace lookwell::studio
