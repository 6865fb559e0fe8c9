/*
 * Composes a beach scene from the horizon down to the near edge. StageBeach chooses a horizon and
 * a Shoreline, then paints sky, sea, an island or headland, and sand, in that order, because each
 * layer covers part of the one before. The same Shoreline shapes the sand and limits where props
 * may stand, which keeps sand props off the water and swimmers off the beach. The functions
 * returning a Piece only describe a prop, with its size and a drawing function in coordinates of
 * its own; the scene's Ground objects are given these pieces to place.
 */
#include "studio/props/buildings.h"
#include "studio/props/furniture.h"
#include "studio/props/garden.h"
#include "studio/props/landscape.h"
#include "studio/props/patterns.h"
#include "studio/props/people.h"
#include "studio/props/plants.h"
#include "studio/props/street_furniture.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

constexpr Kind kBeachWear{U"👒🕶🧴🩴🧢👜🎒🪭⌚🩱🧦🪮💄🩳"};
constexpr Color kSands[] = {0xf7dfa3, 0xf9e8c2, 0xf3d193};
constexpr Color kShallows = 0x74e0dc;
constexpr Color kSeas[] = {0x1f8fdc, 0x14a3c9, 0x2b7fd6};

void DrawLighthouseIsland(const Site& site) {
  // The tower's box is in the site's coordinates, so it has to pass through ToScene, which
  // accounts for where the island was put and whether it is mirrored.
  site.scene.Occupy(site.ToScene(Rect{-24, -166, 48, 166}));
  const Shape tower = Polygon({{-20, -36}, {-12, -128}, {12, -128}, {20, -36}});
  site.Fill(Oval({0, 2}, 190, 11), 0xf3dfae);
  site.Fill(Shape()
                .Move({-172, 0})
                .Curve({-90, -20}, {-70, -62}, {10, -46})
                .Curve({80, -34}, {110, -30}, {172, 0})
                .Close(),
            Vertical(site.palette.grass, site.palette.leaves));
  site.Solid(tower, kWhite);
  // The bands cover a plain box as wide as the tower's foot, 40 units; the clip trims them to the
  // sides, which narrow to 24 at the top.
  site.Within(tower).Fill(Bands({-20, -128, 40, 92}, 36), 0xe8504f);
  site.Solid(Box({-10, -146, 20, 18}), kLamplight);
  site.Solid(Polygon({{-16, -146}, {0, -162}, {16, -146}}).Add(Box({-18, -130, 36, 5})), 0xe8504f);
  site.Put(U"🏠⛺🛖", {76, -14}, Pose::Standing, 46);
  site.Put(U"🐐🦩🗿🐄", {-78, -10}, Pose::Standing, 42);
}

void PaintSea(Scene& scene, Rect sea) {
  const Site site(scene);
  const Color deep = scene.chance.Pick(kSeas);
  // This strip is 90 deep while the first swell starts at 40, so the wavy top of that swell has
  // water behind it and no gap shows.
  site.Fill(Box({0, sea.y, sea.w, 90}), Vertical(deep.Lighter(0.15), deep));
  for (double y = sea.y + 40; y < sea.Bottom(); y += 56) {
    // The power of 1.5 holds the deep colour longer: halfway down the sea the fraction is 0.35,
    // not 0.5. It reaches 1 only at the bottom, where the sand begins.
    const Color water = deep.Mixed(kShallows, std::pow((y - sea.y) / sea.h, 1.5));
    site.Fill(Rolling(scene.chance, {0, y, sea.w, 130}, 190, 8),
              Vertical(water.Lighter(0.08), water.Darker(0.05)));
  }
  Shape crests;
  // One crest for every 7000 square units: a sea of 1000 by 700 gets 100. Starting at 0.06 of the
  // height keeps them clear of the horizon.
  for (int n = sea.w * sea.h / 7000; n > 0; --n) {
    const Point at = sea.At(scene.chance.Between(0, 1), scene.chance.Between(0.06, 1));
    crests.Move(at)
        .Bend(at + Point{9, 6}, at + Point{16, -1})
        .Bend(at + Point{23, 6}, at + Point{32, 0});
  }
  site.Stroke(crests, kWhite.Faded(0.4), 2);
}

// The water's edge: straight across, slanting, or curved round a bay.
struct Shoreline {
  // All four are in scene units, and y grows downwards. The edge lies at `middle` on average,
  // `slant` is added at the right and taken off at the left, and `bay` is the full difference
  // between the centre and the sides.
  double middle;
  double slant;
  double bay;
  double width;

  double At(double x) const {
    // Runs from -1 at the left edge to 1 at the right. With a bay of 220 the cosine puts the
    // water's edge 110 below `middle` in the centre and 110 above it at both sides.
    const double across = 2 * x / width - 1;
    return middle + slant * across + bay * std::cos(kPi * across) / 2;
  }
  // An upper bound on how far At strays from `middle` within the width. It takes a negative slant
  // but expects `bay` to be 0 or more.
  double Reach() const { return std::abs(slant) + bay / 2; }
};

void PaintSand(Scene& scene, const Shoreline& shoreline) {
  const Site site(scene);
  const Color sand = scene.chance.Pick(kSands);
  const Rect beach{0, 0, scene.bounds.w, scene.bounds.h};
  // Shapes are made along a straight edge at y = 0 and then bent to the shoreline by shifting each
  // point down by the edge's height at its x.
  const auto onShore = [&](Point p) { return Point{p.x, p.y + shoreline.At(p.x)}; };
  const Shape shore = Rolling(scene.chance, beach, 300, 12).Mapped(onShore);
  // The same shape is filled again and again, each time lower, so the bands run parallel to the
  // edge. Shallows, thin foam, white foam and wet sand must come in this order, as each fill hides
  // all but a strip of the last. Wet sand keeps a strip of 22.
  site.Fill(shore.Moved(0, -70), kShallows.Faded(0.45));
  site.Fill(shore.Moved(0, -26), kWhite.Faded(0.35));
  site.Fill(shore.Moved(0, -11), kWhite);
  site.Fill(shore, sand.Darker(0.12));
  site.Fill(shore.Moved(0, 22), Vertical(sand.Lighter(0.15), sand.Mixed(0xe8b46a, 0.4)));
  site.Fill(Speckles(scene.chance, {0, 50, beach.w, beach.h * 0.8}, 30, 2.4).Mapped(onShore),
            sand.Darker(0.16));
}

// Rises from the sea at the left edge.
void DrawHeadland(const Site& site) {
  const Color rock = 0xd9a877;
  site.Fill(Oval({150, 0}, 290, 12), kWhite.Faded(0.6));
  // The rock starts 10 units outside the picture, so its cut side is not seen. When mirrored, the
  // site's origin is the right edge and the same holds there.
  site.Solid(Polygon({{-10, 0}, {-10, -96}, {300, -84}, {330, -50}, {372, -36}, {396, 0}}), rock);
  for (double x = 30; x < 300; x += 56)
    site.Fill(Polygon({{x, -84}, {x + 26, -2}, {x - 8, -2}}), rock.Darker(0.12));
  site.Solid(Scallops({-10, -104, 318, 16}, 40), site.palette.grass);
  site.Row(U"🏰🏠⛺🐐🎡🗿🌳🐄", {10, -166, 280, 66});
}

void PaintBoardwalk(Scene& scene, Rect walk) {
  const Site site(scene);
  site.Fill(Box(walk.Moved(0, -6)), kInk.Faded(0.1));
  site.Solid(Box(walk.Inset(-4, 0)), scene.palette.wood.Lighter(0.25));
  site.Fill(Stripes(walk, 30, 0.07), scene.palette.wood.Darker(0.1));
}

Piece RockPool() {
  return {250, 130,
          [](const Site& site) {
            const Site flat = site.Flat();
            const Rect pool{-108, -112, 216, 98};
            flat.Fill(Oval(pool), Vertical(0x3fc0d6, 0xa5f0e6));
            // Sets rocks round the rim, starting at the left and passing the far side first.
            // Stopping 0.2 short of the full turn keeps the last rock from landing on the first;
            // the random steps give 14 to 21 rocks.
            for (double angle = -kPi; angle < kPi - 0.2; angle += site.chance.Between(0.3, 0.45)) {
              const Point rim = pool.At(0.5 + std::cos(angle) / 2, 0.5 + std::sin(angle) / 2);
              flat.Solid(
                  Blob(site.chance, Rect::Around(rim, site.chance.Between(28, 46), 24), 0.07),
                  kStone.Darker(site.chance.Between(0, 0.2)));
            }
            flat.Row(U"🦀🦞🐚🦪🪸⭐🐙🐠🪼", {-86, -98, 172, 54}, Pose::Floating);
          },
          kFlat};
}

Piece Rowboat() {
  return {
      250, 116, [](const Site& site) {
        site.scene.Depicts(U"🛶");
        const Color color = site.Accent();
        const Shape hull = Shape()
                               .Move({-120, -72})
                               .Bend({0, -36}, {122, -80})
                               .Bend({108, 0}, {60, 0})
                               .Line({-76, 0})
                               .Bend({-114, -4}, {-120, -72})
                               .Close();
        site.Shadow({0, -2}, 108, 10);
        // The inside of the boat is drawn first, then its load, then the hull. The load stands at
        // y = -58 and the rim climbs to -72 and -80 at the ends, so the hull hides the feet there
        // and the objects seem to sit inside.
        site.Solid(Shape()
                       .Move({-120, -72})
                       .Bend({0, -104}, {122, -80})
                       .Bend({0, -10}, {-120, -72})
                       .Close(),
                   site.palette.wood.Darker(0.15));
        site.Row(U"🎣⚓🪣🧺🐈🧰🏮🥾🐟🔦🗺", {-92, -116, 184, 58});
        site.Solid(hull, color);
        // The stripe runs a little past both ends of the hull, and the clip cuts it off at the
        // sides.
        site.Within(hull).Stroke(Shape().Move({-124, -48}).Bend({0, -12}, {126, -56}), kCream, 9);
        site.Rod(Shape().Move({-120, -72}).Bend({0, -36}, {122, -80}),
                 site.palette.wood.Lighter(0.3), 5);
      }};
}

Piece Pier(double length) {
  // `length` is captured by value because the piece is drawn after Pier has returned.
  return {length, 150, [=](const Site& site) {
            const Color wood = site.palette.wood;
            const Rect deck{-length / 2, -84, length, 44};
            for (double x = deck.x + 20; x < deck.Right(); x += 80) {
              site.Stroke(Oval({x, -3}, 17, 5), kWhite.Faded(0.6), 2);
              // The posts reach up to -106 and the deck's top is at -84. Drawn before the deck,
              // they show below it and stand 22 units above its far edge.
              site.Solid(Box(Rect::Standing({x, -2}, 14, 104), 5), wood.Darker(0.2));
            }
            site.Solid(Box(deck.Moved(0, 9), 3), wood.Darker(0.1));
            site.Solid(Box(deck, 3), wood.Lighter(0.35));
            site.Fill(Stripes(deck, 20, 0.08), wood.Darker(0.1));
            site.Row(U"🎣🪣⚓🦩🐈🧺🔭🧰🐧🚲🧳📦🏮",
                     {deck.x + 6, -126, length - 12, 72});
          }};
}

Piece Sandcastle() {
  return {
      170, 160, [](const Site& site) {
        const Color sand = 0xe9bb6c;
        // Adds a block with battlements and a small window near its top. Blocks cover earlier
        // ones, so they are called from back to front: the keep, the wall, then the two side
        // towers over the wall's ends.
        const auto tower = [&](double x, double width, double height) {
          const Rect body = Rect::Standing({x, -6}, width, height);
          site.Solid(
              Box(body).Add(Stripes({body.x - 3, body.y - 9, width + 6, 12}, width / 3, 0.62)),
              sand);
          site.Fill(Arch(Rect::Around(body.At(0.5, 0) + Point{0, 20}, 9, 15)), sand.Darker(0.4));
        };
        site.Solid(Oval({0, -8}, 84, 15), sand.Lighter(0.2));
        site.Stroke(Line({{0, -110}, {0, -156}}), kIron, 2);
        site.Solid(Polygon({{1, -156}, {30, -146}, {1, -136}}), site.Accent());
        tower(0, 46, 104);
        tower(0, 84, 46);
        for (double x : {-52, 52}) tower(x, 36, 68);
        // The wall got a window from `tower` too, between about -40 and -24; the gate, from -40 to
        // -6, swallows it.
        site.Fill(Arch({-13, -40, 26, 34}), sand.Darker(0.4));
      }};
}

Piece Surfboards() {
  return {130, 160, [](const Site& site) {
            site.Shadow({0, -2}, 60, 8);
            for (double lean : {-0.1, 0.02, 0.13}) {
              // The lean sets both the foot and the tilt, so the boards fan out: -0.1 stands 32
              // units to the left and tips left, 0.13 stands 42 to the right and tips right.
              const Point foot{lean * 320, 0},
                  tip = foot + Polar(lean - kPi / 2, site.chance.Between(138, 158));
              site.Solid(Leaf(foot, tip, 40), site.Accent());
              site.Fill(Leaf(foot, tip, 11), kCream);
            }
          }};
}

Piece Swimmer() {
  return {100, 100, [](const Site& site) {
            site.scene.Depicts(U"🛟");
            const Color color = site.Accent();
            site.Stroke(Oval({0, -16}, 56, 17), kWhite.Faded(0.55), 2.5);
            // The ring is drawn whole, then the person, then its near half again on top, which
            // puts the person inside the ring.
            site.Rod(Oval({0, -24}, 33, 11), color, 15);
            // The clip is in the person's own coordinates and ends at -50, which is 16 - 50 * 0.72
            // = -20 out here. The front of the ring covers that cut.
            DrawPerson(site.At({0, 16}, 0.72).Within(Box({-80, -200, 160, 150})), Stance::Cheering);
            site.Rod(Shape().Arc({0, -24}, 33, 11, 0.1, kPi - 0.1), color, 15);
            site.Stroke(Shape().Arc({0, -28}, 33, 11, 1.7, 2.6), kWhite.Faded(0.6), 3);
          }};
}

Piece BeachHut() {
  return Hut(136, 200, [](const Site& site) {
    site.Solid(Box({-41, -72, 82, 5}), kCream);
    site.Put(U"🩱🩳👒🤿🧴🕶📻", {0, -72}, Pose::Standing, 52);
    site.Put(kBallGames + U"🪣🧺🩴", {0, -2});
  });
}

}  // namespace

void StageBeach(Scene& scene) {
  Chance& chance = scene.chance;
  const double width = scene.bounds.w, height = scene.bounds.h;
  const double horizon = height * chance.Between(0.11, 0.14),
               shore = height * chance.Between(0.36, 0.42);
  const Shoreline shoreline = chance.Pick<Shoreline>({{shore, chance.Within(40), 0, width},
                                                      {shore + 40, 190, 0, width},
                                                      {shore + 40, -190, 0, width},
                                                      {shore, 0, 220, width}});
  // The lowest and highest y that the water's edge can reach. The sea is painted down to the
  // lowest, so there is water behind the sand's edge at every x. With a middle of 400 and a bay of
  // 220 these are 510 and 290.
  const double seaEnd = shoreline.middle + shoreline.Reach(),
               sandStart = shoreline.middle - shoreline.Reach();
  PaintSky(scene, horizon);
  PaintSea(scene, {0, horizon, width, seaEnd - horizon});
  const bool flipped = chance.Odds(0.5);
  if (chance.Odds(0.6)) {
    DrawLighthouseIsland(
        Site(scene).At({width * chance.Between(0.15, 0.85), horizon + 8}).Mirrored(flipped));
  } else {
    DrawHeadland(Site(scene).At({flipped ? width : 0, horizon + 10}).Mirrored(flipped));
  }
  PaintSand(scene, shoreline);

  const Things picnic = kFruit + kDrinks + U"🥪🍕🌭🍩🧺🥨🧀🥖🍪";
  const Things belongings =
      kBeachWear + U"📻📷📖🎧📱🧸🎸🎲🔑🪇🧩🪀🪁🔭";
  const Things refreshments = kSweets + kDrinks + U"🍍🍉🍟🍔🌮🌽";
  double sandEnd = height - 12;
  // Either a promenade fills the bottom 96 units, and the sand props must end 10 above it, or
  // leaves frame the foreground and the sand runs almost to the bottom.
  if (chance.Odds(0.5)) {
    const Rect promenade{0, height - 96, width, 96};
    PaintBoardwalk(scene, promenade);
    Ground(scene, {0, height - 26, width, 0})
        .LineUp({Handcart(refreshments), Bench(belongings), BeachHut(), Carrier(U"🍦🪁🏐"),
                 BeachHut(), Crate(kFruit), Barrel(kShoreFinds), Bench(picnic), BeachHut(),
                 Handcart(kToys)});
    sandEnd = promenade.y - 10;
  } else {
    PaintNearLeaves(scene);
  }
  Ground sand(scene, {0, sandStart + 50, width, sandEnd - sandStart - 50}, 0.86, 1);
  // The rectangle begins at the highest point of the edge, so on its own it would take in water
  // wherever the edge lies lower. The 50 here matches the 50 in the rectangle.
  sand.Limit([&](Point p) { return p.y > shoreline.At(p.x) + 50; });
  sand.Arrange({Stall(refreshments), ShadedBlanket(belongings), Palm(), ShadedBlanket(picnic),
                Sandcastle()});
  sand.ArrangeSome({BeachHut(), Rowboat(), Blanket(belongings), Surfboards(), RockPool(),
                    Blanket(picnic), Palm(), WashingLine(U"🩱🩳👕👗🧦👒🤿🐟"),
                    ShadedBlanket(kToys), LongTable(270, picnic)});
  sand.Arrange({Carrier(U"🍦🐚🪁🏐🦀🍉"), Deckchair(belongings), Person(Stance::Waving),
                Deckchair(belongings), Crate(kShoreFinds), Person(Stance::Cheering),
                Barrel(U"🦜🐈🏮🦀")});
  sand.Scatter(
      kShoreFinds + kBallGames + U"🐕🐢🦩🐌🌺🏺🧭🪙🪨🦜🌵🧢🕶🥤", 150);

  // Ends at seaEnd - 38, the lowest y that the limit below can allow. Change the two 38s together,
  // remembering that the 110 is 72 + 38.
  Ground sea(scene, {0, horizon + 72, width, seaEnd - horizon - 110}, 0.8, 0.98);
  sea.Limit([&](Point p) { return p.y < shoreline.At(p.x) - 38; });
  if (chance.Odds(0.7)) {
    const double length = chance.Between(300, 460),
                 x = shoreline.slant < 0 ? length * 0.42 : width - length * 0.42;
    sea.Place(Pier(length), {x, shoreline.At(x) - chance.Between(90, 130)});
  }
  sea.Arrange({Swimmer()}, 3);
  sea.Scatter(kSeaLife + kBoats + U"🦆🦢🧜🏊🤽🏐🦩🥥", 108, Pose::Floating);
  Ground(scene, {0, 70, width, horizon - 110}, 0.85, 0.75).Scatter(kFliers, 160, Pose::Flying);
}

}  // namespace lookwell::studio
