/*
 * Draws a park full of dogs under a strip of sky. StageDogPark settles the horizon and the palette
 * first, since the backdrop and the trees depend on them, then paints the landscape and fills a
 * back row, the lawn and the sky with pieces and loose things. The dog pieces are small layered
 * drawings in which later shapes cover earlier ones, so the order of their calls matters.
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

constexpr Color kAutumnGrass = 0xc9cc5e;
constexpr Color kAutumnLeaves = 0xde8a35;
constexpr Kind kDogTreats{U"🦴🍖🥩🌭🥣🎾🥏🧸🧦👟🧶🪃🗞"};

Piece Kennel() {
  return Hut(150, 160, [](const Site& site) { DrawSittingDog(site.At({0, 4}, 0.82)); });
}

Piece Hurdle() {
  return {180, 170, [](const Site& site) {
            const Color color = site.Accent();
            for (double x : {-78, 78}) {
              site.Shadow({x, -2}, 16, 5);
              site.Solid(Box(Rect::Standing({x, 0}, 12, 84), 4), color);
            }
            for (double y : {-52, -28}) {
              site.Solid(Box({-76, y, 152, 9}), kCream);
              site.Fill(Stripes({-72, y, 144, 9}, 36), color);
            }
            // Calls the piece's drawing function directly, so that the dog becomes part of the
            // hurdle, 10 above the upper bar.
            RunningDog().build(site.At({0, -62}, 0.95));
          }};
}

Piece Bathtub() {
  return {160, 150, [](const Site& site) {
            site.Shadow({0, -2}, 72, 9);
            DrawSittingDog(site.At({-14, -26}));
            // The blobs stand 17 apart and are at least 22 across, so they overlap into one strip.
            // Gathered in one shape, they share a single gradient.
            Shape foam;
            for (double x = -62; x < 66; x += 17)
              foam.Add(Circle({x, site.chance.Between(-62, -54)}, site.chance.Between(11, 16)));
            site.Fill(foam, Vertical(kWhite, 0xd6ecfa));
            site.Put(U"🧽🧴🦆🪮", {50, -62}, Pose::Standing, 50);
            // Comes after the dog and the foam, so that the tub hides the dog's lower part and the
            // underside of the foam.
            site.Solid(Polygon({{-72, -50}, {72, -50}, {60, 0}, {-60, 0}}), 0x9fc0d9);
            site.Rod(Line({{-74, -50}, {74, -50}}), 0xc9dfee, 7);
            for (Point at : {Point{-60, -96}, {-68, -126}, {34, -134}})
              site.Stroke(Circle(at, site.chance.Between(5, 9)), kWhite.Faded(0.85), 2);
          }};
}

Piece Podium() {
  return {250, 190, [](const Site& site) {
            site.Shadow({0, -2}, 126, 10);
            // The ground is at 0 and up is negative, so {-82, -50} makes a step 50 high. Steps 82
            // wide, centred on -82, 0 and 82, meet edge to edge.
            for (Point top : {Point{-82, -50}, {82, -36}, {0, -76}}) {
              const Rect step = Rect::Standing({top.x, 0}, 82, -top.y);
              site.Solid(Box(step, 4), site.Accent());
              site.Fill(Heart(step.Centre(), 11), kCream);
              if (top.x == 0) {
                DrawSittingDog(site.At(top));
              } else {
                site.Put(U"🏆🥇👑🎀💐🦴", top);
              }
            }
          }};
}

}  // namespace

void StageDogPark(Scene& scene) {
  Chance& chance = scene.chance;
  const double width = scene.bounds.w, horizon = chance.Between(200, 240);
  const Rect park{0, horizon, width, scene.bounds.h - horizon};
  // Must come before the painting starts and before leaves is mixed below, or the scene would show
  // the colours of two seasons.
  if (chance.Odds(0.35)) {
    scene.palette.grass = kAutumnGrass;
    scene.palette.leaves = kAutumnLeaves;
  }
  PaintSky(scene, horizon);
  PaintSkyline(scene, horizon, 170);
  PaintLawn(scene, park);
  if (chance.Odds(0.6)) {
    PaintPath(scene, horizon + 20);
  } else {
    StageStream(scene, park.At(0, chance.Between(0.35, 0.7)).y);
  }
  PaintNearLeaves(scene);
  PaintFence(scene, horizon + 26, chance.Pick({kCream, scene.palette.wood.Lighter(0.3)}));

  const Color leaves = scene.palette.leaves.Mixed(kGold, 0.3);
  const Things picnic = kFruit + kBakery + kDrinks + kMeals, belongings = kAccessories + U"📻📷📚🎸🎨🎧📱";
  // This ground has no depth, so its pieces stand in one row, 20 behind the far edge of the lawn's
  // ground.
  Ground(scene, {0, horizon + 90, width, 0}, 0.82, 0.82)
      .LineUp({Tree(leaves, kPerchers), Stall(kDogTreats + U"🎀🪮🧴🧽🥫"),
               Tree(scene.palette.leaves, kPerchers), Bench(belongings), LampPost(), Kennel(),
               Tree(leaves, kPerchers), Handcart(kSweets)});
  const Ground lawn(scene, {0, horizon + 110, width, park.h - 122}, 0.86, 1);
  lawn.Arrange({chance.Pick({Pond(380), Fountain()}), Blanket(picnic), Podium(), Kennel(), Hurdle(),
                Blanket(belongings + kToys), Bench(belongings)});
  lawn.Arrange({RunningDog(), SittingDog()}, 3);
  lawn.ArrangeSome({Handcart(kSweets), LongTable(280, picnic), GardenBed(kFlowers),
                    Tree(leaves, kPerchers), Bench(kToys), Sandpit(kToys + U"🪣"),
                    Crate(kDogTreats), Carrier(kDogTreats), Bathtub(), Wheelbarrow(kTools),
                    Kennel()});
  lawn.Arrange({SittingDog(), Bush(), Person(Stance::Waving), RunningDog(), Deckchair(belongings)});
  lawn.Scatter(kDogTreats + kBallGames + kFlowers + kCrawlers + kWildlife +
                   U"🛴🚲🛹🪣🍂🌰🔑🪵🪶🪨🧤",
               160);
  // The band from 60 to 120 stays in the sky, as the horizon is at 200 or lower in the picture.
  Ground(scene, {0, 60, width, 60}, 0.8, 0.8).Scatter(kFliers, 190, Pose::Flying);
}

}  // namespace lookwell::studio
