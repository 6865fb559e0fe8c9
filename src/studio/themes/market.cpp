/*
 * Draws a market square with a row of shops along its far side and a road or canal across it.
 * StageMarket works from one height, street, where the shops stand: sky, skyline and paving are
 * laid out around it, and then the houses go up. StageThoroughfare paints the way, whose position
 * decides how much of the square is left for the stalls, so it must be settled before the market's
 * ground is made.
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

constexpr Kind kStrays{U"🐈🐕🕊🐁🐓🐖🦆"};
constexpr Kind kLeftAbout{U"🚲🛴🛒🧺📦🧳🪣🧹⚽🛹🛍🎸🌂🪴🎁🪙🔑"};
constexpr Color kPavings[] = {0xe6d5bc, 0xd8d2d6, 0xe9cbb4, 0xf0dca8, 0xcfdcdc};

// A road, or in some towns a canal.
void StageThoroughfare(Scene& scene, Rect way) {
  const Site site(scene);
  const bool canal = scene.chance.Odds(0.4);
  if (canal) {
    site.Fill(Box(way), Vertical(kWater.Darker(0.2), kWater.Lighter(0.2)));
    site.Fill(Speckles(scene.chance, way.Inset(0, 30), 40, 6), kWhite.Faded(0.25));
    site.Fill(Box({0, way.y, way.w, 26}), kStone.Darker(0.3));
    site.Fill(Bricks({0, way.y + 2, way.w, 25}, 36, 12), kStone.Darker(0.1));
  } else {
    site.Fill(Box(way), Lit(0x7c8099));
    site.Fill(Stripes({0, way.Centre().y - 2, way.w, 5}, 80), kCream);
    site.Fill(Bands({way.w * scene.chance.Between(0.1, 0.8), way.y + 6, 96, way.h - 12}, 22),
              kCream);
  }
  for (double y : {way.y, way.Bottom()})
    site.Solid(Box({-4, y - 5, way.w + 8, 9}), kStone.Lighter(0.5));
  for (double x = scene.chance.Between(50, 110); x < way.w - 40;
       x += scene.chance.Between(105, 160)) {
    // Gives two lanes: in a way 116 deep, the foot is 58 or about 102 below the far edge.
    const Point foot{x, way.At(0, scene.chance.Pick({0.5, 0.88})).y};
    site.Standing(foot).Put(canal ? kBoats + kPondLife : Things(kVehicles), {},
                            canal ? Pose::Floating : Pose::Standing, canal ? 68 : 84);
  }
}

}  // namespace

// A market square below a row of shops.
void StageMarket(Scene& scene) {
  Chance& chance = scene.chance;
  const Site site(scene);
  const double width = scene.bounds.w, street = scene.bounds.h * chance.Between(0.28, 0.33);
  PaintSky(scene, street * 0.6);
  PaintSkyline(scene, street * 0.6, 150);
  site.Fill(Box({0, street * 0.6, width, street}), Lit(scene.palette.leaves));
  const Rect square{0, street - 10, width, scene.bounds.h - street + 30};
  const Color paving = chance.Pick(kPavings);
  site.Fill(Box(square), paving.Darker(0.07));
  // Cobbles grow and fan out towards the viewer, so that they do not read as a wall.
  const auto inPerspective = [&](Point p) {
    // Runs from 0 at the far edge to 1 at the front. Halfway, a cobble 100 from the centre line
    // moves out to 140 and lies 0.5 * 0.8 = 0.4 of the way down, so the far rows are packed
    // closer.
    const double near = (p.y - square.y) / square.h;
    return Point{width / 2 + (p.x - width / 2) * (1 + 0.8 * near),
                 square.y + square.h * near * (0.6 + 0.4 * near)};
  };
  site.Fill(Cobbles(square.Inset(-20, 0), 40, 24).Mapped(inPerspective),
            Vertical(paving, paving.Lighter(0.25)));

  constexpr double kHouseScale = 0.9;
  std::vector<Things> trades{kBakery,    kToys,       kShoes,  kInstruments, kSweets,
                             kOrnaments, kStationery, kSports, kAccessories, kTools};
  chance.Shuffle(trades);
  const int houses = std::lround(width / chance.Between(230, 290));
  // Worked out in the houses' own scale: a street of 450 gives (500 - 250) / 102, truncated to 2.
  // The max below still leaves one storey when this comes out at zero or less.
  const int storeys = (street / kHouseScale - 250) / 102;
  for (int i = 0; i < houses; ++i) {
    const Rect plot = scene.bounds.Cell(i, houses);
    // Dividing by the scale and taking off 8 leaves a gap between houses: a plot of 270 gives 292,
    // drawn 262.8 wide.
    Ground(scene, square, kHouseScale, kHouseScale)
        .Place(TownHouse(plot.w / kHouseScale - 8,
                         std::max(1, storeys - chance.Below(storeys > 2 ? 3 : 2)), trades[i],
                         kOrnaments + kFlowers + U"🐈🦜🧸🐕"),
               {plot.Centre().x, street});
  }
  // The way runs along the shops or along the front of the picture.
  const bool wayInFront = chance.Odds(0.4);
  const Rect way{0, wayInFront ? scene.bounds.h - 136 : street + 34, width, 116};
  StageThoroughfare(scene, way);
  scene.Occupy(way.Inset(0, 14));

  // With a picture 1500 high and street at 450, a way in front leaves 500 to 1340 for the market,
  // and one along the shops leaves 650 to 1490.
  const double near = wayInFront ? way.y - 24 : scene.bounds.h - 10,
               far = wayInFront ? street + 50 : way.Bottom() + 50;
  const Ground market(scene, {0, far, width, near - far}, 0.86, 1);
  market.Arrange({Stall(kFruit), Stall(kVegetables),
                  chance.Pick({Fountain(), Stall(kMeals + kPantry)}),
                  Handcart(kFlowers + kSweets)});
  // These goods come from the end of the shuffled trades while the shops take theirs from the
  // start, so with eight houses or fewer no shop has the same trade.
  market.ArrangeSome({LongTable(270, trades.back()), BalloonSeller(), Bench(kAccessories),
                      Stall(trades[trades.size() - 2]), RoundTable(kDrinks + kMeals),
                      WashingLine(kClothes), Handcart(kDrinks + kPantry),
                      Tree(scene.palette.leaves, kPerchers), Wheelbarrow(kVegetables),
                      Trolley(kOrnaments), Crate(kFruit), Carrier(kMeals)});
  market.Arrange(
      {Crate(kVegetables), Person(Stance::Waving), Barrel(kPantry), LampPost(), Carrier(kToys)});
  market.Scatter(kStrays + kLeftAbout, 215);
}

}  // namespace lookwell::studio
