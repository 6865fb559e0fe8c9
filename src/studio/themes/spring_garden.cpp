/*
 * Paints an outdoor spring scene from back to front: sky, hills and lawn, then a path or a stream,
 * leaves and a fence, and last the props. Later calls cover earlier ones, so their order sets the
 * depth. The props stand on a back row, on the lawn below it, and in a band of sky for the fliers.
 * Sizes and positions follow from the scene's bounds and a horizon drawn at random.
 */
#include "studio/props/animals.h"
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

constexpr Color kBlossom = 0xf7a8c8;

// 60 units tall.
void DrawEgg(const Site& site) {
  site.scene.Depicts(U"🥚");
  // The egg stands on (0, 0) and y is negative upwards, so its top is at -60. The points at 38 and
  // 22 only pull the curve, and the sides bulge to about 23.
  const Shape egg = Shape()
                        .Move({0, 0})
                        .Curve({-38, 0}, {-22, -60}, {0, -60})
                        .Curve({22, -60}, {38, 0}, {0, 0})
                        .Close();
  site.Solid(egg, site.Accent().Lighter(0.15));
  // The pattern, the band and the zigzag span 48 to 52 units, more than the egg's width, so they
  // are drawn through this site, which is bounded by the outline.
  const Site shell = site.Within(egg);
  const Color paint = site.Accent().Lighter(0.3);
  shell.Fill(site.chance.Odds(0.5) ? Dots({-24, -58, 48, 58}, 14, 2.6)
                                   : Bands({-26, -54, 52, 54}, 18, 0.2),
             kCream);
  shell.Fill(Box({-26, -36, 52, 18}), paint);
  Shape zigzag;
  // Nine points 6.5 apart run from x = -26 to 26. Even ones lie at -23 and odd ones at -31, which
  // keeps the line inside the band from -36 to -18.
  for (int i = 0; i < 9; ++i) zigzag.Line({-26 + 6.5 * i, i % 2 ? -31.0 : -23.0});
  shell.Stroke(zigzag, kWhite, 2.4);
  site.Fill(Oval({-9, -46}, 3, 6), kWhite.Faded(0.55));
}

Piece Egg(double scale) {
  // The scale is captured by value because the drawing runs after this function has returned.
  // Egg(2.4) measures 120 by 144. The shadow is drawn on the unscaled site, so its radii are
  // multiplied here.
  return {50 * scale, 60 * scale, [=](const Site& site) {
            site.Shadow({0, -2}, 18 * scale, 4 * scale);
            DrawEgg(site.At({}, scale));
          }};
}

Piece EggBasket() {
  return {140, 136, [](const Site& site) {
            site.scene.Depicts(U"🧺🎀");
            const Color wicker = 0xdca55c;
            const Shape basket = Shape()
                                     .Move({-66, -52})
                                     .Bend({-62, 0}, {-38, 0})
                                     .Line({38, 0})
                                     .Bend({62, 0}, {66, -52})
                                     .Close();
            site.Shadow({0, -2}, 60, 8);
            // The handle's arc rises 76 from the rim at -52, so its top is at -128, where the two
            // leaves of the bow meet.
            site.Rod(Shape().Arc({0, -52}, 58, 76, kPi, 2 * kPi), wicker, 7);
            // Eggs come before the basket so that its front hides their lower ends. At scale 0.85
            // an outer egg spans -89 to -38, and the 14 units below the rim at -52 are covered.
            for (Point at : {Point{-34, -38}, {34, -38}, {0, -42}}) DrawEgg(site.At(at, 0.85));
            site.Solid(basket, wicker.Darker(0.12));
            site.Within(basket).Fill(Bricks({-66, -52, 132, 54}, 22, 12), wicker.Lighter(0.15));
            site.Rod(Line({{-65, -52}, {65, -52}}), wicker, 8);
            site.Solid(Leaf({0, -128}, {-28, -136}, 20).Add(Leaf({0, -128}, {28, -136}, 20)),
                       site.Accent());
          }};
}

}  // namespace

void StageSpringGarden(Scene& scene) {
  Chance& chance = scene.chance;
  const double width = scene.bounds.w, horizon = chance.Between(210, 250);
  const Rect garden{0, horizon, width, scene.bounds.h - horizon};
  PaintSky(scene, horizon);
  if (chance.Odds(0.7))
    PaintRainbow(scene, {width * chance.Between(0.25, 0.75), horizon + 50}, horizon + 20);
  PaintHills(scene, horizon, 100);
  PaintLawn(scene, garden);
  if (chance.Odds(0.5)) {
    PaintPath(scene, horizon + 30);
  } else {
    StageStream(scene, garden.At(0, chance.Between(0.35, 0.7)).y);
  }
  PaintNearLeaves(scene);
  PaintFence(scene, horizon + 40, kCream);

  const Things feast = kSweets + kBakery + kDrinks + U"🍯💐🕯🔔";
  const Piece coop = Hut(140, 160, [](const Site& site) {
    site.Put(U"🐓🐣", {0, -2}, Pose::Standing, 72);
  });
  // A rectangle of no height puts the whole back row on one line, at a single scale.
  Ground(scene, {0, horizon + 100, width, 0}, 0.85, 0.85)
      .LineUp({Cottage(kFlowers + U"🐈🥧🫖"), Tree(kBlossom, kPerchers),
               Tree(scene.palette.leaves, kPerchers), coop, Handcart(kFlowers + kFruit),
               Tree(kBlossom.Lighter(0.4), kPerchers), Stall(kSweets), Bush()});
  // The lawn starts 20 below the back row and ends 12 above the scene's bottom edge: 120 - 132 =
  // -12.
  const Ground lawn(scene, {0, horizon + 120, width, garden.h - 132}, 0.86, 1);
  lawn.Arrange({LongTable(chance.Between(320, 400), feast),
                chance.Pick({Pond(340), Tree(kBlossom, kPerchers), Stall(kSweets + kToys)}),
                Paddock(kFarmAnimals), GardenBed(kVegetables), GardenBed(kFlowers),
                WashingLine(kClothes), Blanket(kFruit + U"🎨🖌🖍✂👒📖🧸🪈"),
                Egg(2.4), EggBasket(), Bench(kTools + kAccessories), Carrier(U"🐣🥕🌷🍫"),
                EggBasket()});
  lawn.Arrange({Bunny()}, 5);
  lawn.ArrangeSome({Blanket(kToys + kSweets), Handcart(kFruit + kPantry), Wheelbarrow(kFruit),
                    GardenBed(kVegetables + kFruit), Crate(kVegetables + kFruit), Beehive(),
                    SideTable(feast), Bush(), Person(Stance::Cheering)});
  lawn.Arrange({Egg(0.85)}, 10);
  lawn.Scatter(
      kFlowers + kCrawlers + kWildlife +
          U"🪣👢🧤🎁🍭🍬🥕🪵🚜🦋🐝🔔🐥🪿🐓🪶🍓🪨🥄🧶",
      170);
  // The band spans y = 60 to 130. The horizon is never above 210, so it stays in the sky.
  Ground(scene, {0, 60, width, 70}, 0.8, 0.8).Scatter(kFliers, 190, Pose::Flying);
}

}  // namespace lookwell::studio
