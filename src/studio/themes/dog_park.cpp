#include "studio/props/animals.h"
#include "studio/props/buildings.h"
#include "studio/props/landscape.h"
#include "studio/props/patterns.h"
#include "studio/props/people.h"
#include "studio/props/plants.h"
#include "studio/props/street_furniture.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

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
            RunningDog().build(site.At({0, -62}, 0.95));
          }};
}

Piece Podium() {
  return {250, 190, [](const Site& site) {
            site.Shadow({0, -2}, 126, 10);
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
  const double width = scene.bounds.w, horizon = chance.Between(230, 280);
  const Rect park{0, horizon, width, scene.bounds.h - horizon};
  PaintSky(scene, horizon);
  PaintSkyline(scene, horizon, 170);
  PaintLawn(scene, park);
  PaintPath(scene, horizon + 20);
  PaintFence(scene, horizon + 26, chance.Pick({kCream, scene.palette.wood.Lighter(0.3)}));

  const Color leaves = chance.Pick({scene.palette.leaves, scene.palette.leaves, Color(0xee9a3a)});
  const Things picnic = kFruit + kBakery + kDrinks + kMeals, belongings = kAccessories + U"📻📷📚🎸🎨🎧📱";
  Ground(scene, {0, horizon + 90, width, 0}, 0.82, 0.82)
      .LineUp({Tree(leaves, kPerchers), Stall(kDogTreats + kSports),
               Tree(scene.palette.leaves, kPerchers), Bench(belongings), LampPost(), Kennel(),
               Tree(leaves, kPerchers), Handcart(kSweets)});
  const Ground lawn(scene, {0, horizon + 110, width, park.h - 122}, 0.84, 1.04);
  lawn.Arrange({Pond(chance.Between(330, 420)),
                chance.Pick({Handcart(kSweets + kMeals), Tree(leaves, kPerchers)}), Podium(),
                Blanket(picnic), Kennel(), Hurdle(), Bench(belongings), Blanket(belongings + kToys),
                Carrier(kDogTreats)});
  lawn.Arrange({RunningDog(), SittingDog()}, 3);
  lawn.Arrange({GardenBed(kFlowers), Crate(kDogTreats), Person(Stance::Waving), Bush()});
  lawn.Scatter(
      kDogTreats + kSports + kFlowers + kCrawlers + kWildlife + U"🛴🚲🪣🍂🌰🔑🚂🪵",
      66);
  Ground(scene, {0, 60, width, 60}, 0.8, 0.8).Scatter(kFliers, 6, Pose::Flying);
}

}  // namespace lookwell::studio
