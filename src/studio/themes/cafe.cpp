/*
 * Draws a cafe interior and, about two times in five, a reading room above it. StageCafe settles
 * the ceiling first, since the hall, its wall, the awning or lamps and the gallery are all
 * measured from it. The wall is furnished next, and the floor is then filled with tables and other
 * pieces before loose things are scattered over it.
 */
#include "studio/props/furniture.h"
#include "studio/props/people.h"
#include "studio/props/room.h"
#include "studio/props/street_furniture.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {

namespace {

// A reading room over the cafe.
void StageGallery(Scene& scene, Rect frame) {
  const Site site(scene);
  const Room room = PaintRoom(site, frame, 64, scene.Accent().Lighter(0.6), Flooring::Planks);
  const Things teatime = kDrinks + kSweets;
  FurnishWall(
      scene, room.wall,
      {RoundTable(teatime), Bookcase(210, 2, kOrnaments + kToys), Sofa(kInstruments + kAccessories),
       RoundTable(teatime), Houseplant(), Desk(kStationery), FloorLamp()},
      {Window(kFlowers), Pictures(kBoats + kWildlife), Shelves(kOrnaments)});
  site.Solid(Box({-4, frame.Bottom() - 18, frame.w + 8, 18}), scene.palette.wood.Darker(0.2));
}

}  // namespace

void StageCafe(Scene& scene) {
  Chance& chance = scene.chance;
  const Site site(scene);
  // Zero stands for no upper storey: the hall then starts at the top of the picture, and the test
  // on ceiling further down skips the gallery.
  const double ceiling = chance.Odds(0.4) ? chance.Between(400, 430) : 0;
  const Rect hall{0, ceiling, scene.bounds.w, scene.bounds.h - ceiling};
  const double wallHeight = ceiling ? chance.Between(460, 500) : chance.Between(600, 720);
  // The third argument is the depth left for the floor: a picture 1600 high with ceiling 410 and
  // wallHeight 480 gives 1190 - 480 = 710.
  const Room room = PaintRoom(site, hall, hall.h - wallHeight, scene.Accent().Lighter(0.6),
                              chance.Odds(0.65) ? Flooring::Tiles : Flooring::Planks);
  const Things cakes = kSweets + kBakery,
               served =
                   kMeals + kDrinks + U"🌹🕯📱🧂🕶🥄📰🔑🍰🥐🍨🥞💻🎲";

  std::vector<Piece> pieces{Bookcase(210, 3, kPantry + kOrnaments), Fireplace(kOrnaments),
                            Dresser(kDrinks + kPantry), Sofa(kAccessories + U"🐈🎸📚")};
  chance.Shuffle(pieces);
  // Inserted after the shuffle, so the counter is always first, just as the plant added below is
  // always last.
  pieces.insert(pieces.begin(),
                Counter(chance.Between(420, 560), cakes, kDrinks + kFruit + U"🛎"));
  pieces.push_back(Houseplant());
  const Rect wall = room.wall;
  std::vector<Fitting> fittings{Window(kFlowers + U"🌵🐈🕯"),
                                Shelves(kPantry + kOrnaments + kDrinks), Chalkboard(kMeals)};
  chance.Shuffle(fittings);
  fittings.insert(fittings.end(),
                  {Shelves(kBakery + kFruit), Pictures(kBoats + kWildlife),
                   Pegboard(U"🍳🥄🔪🧤🧄🌶🥢🧽🥨🧅🍴🌽🥖✂")});
  // The top 66 of the wall is kept free for the awning or the lamps.
  FurnishWall(scene, {wall.x, ceiling + 66, wall.w, wall.h - 66}, pieces, fittings);
  if (chance.Odds(0.5)) {
    DrawAwning(site, {-20, ceiling - 4, scene.bounds.w + 40, 40}, scene.Accent());
  } else {
    // A width of 1000 gets five lamps, at 130, 335, 540, 745 and 950.
    for (double x = 130; x < scene.bounds.w; x += 205)
      DrawPendantLamp(site, {x, ceiling}, chance.Between(8, 26));
  }

  if (ceiling) StageGallery(scene, {0, 0, hall.w, ceiling});

  const Ground floor(scene, room.floor, 0.92, 1.06);
  floor.Arrange({RoundTable(served)}, 4);
  floor.Arrange({LongTable(chance.Between(300, 420), kFruit + kVegetables),
                 chance.Pick({Handcart(kSweets), Bookcase(220, 2, kBakery + kPantry),
                              Sofa(kAccessories + kToys)})});
  floor.Arrange({RoundTable(served)}, 4);
  floor.ArrangeSome({Trolley(cakes), Carrier(kMeals), Crate(kFruit + kVegetables),
                     SideTable(served), Houseplant(), Trolley(kPantry + kDrinks), Carrier(kDrinks),
                     SideTable(cakes), Barrel(kPantry), FloorLamp()});
  floor.Scatter(
      kAccessories + U"🐈🐕🐁🧹🪣🧳🛴🎻🧸🛍🎁⚽🧶🚂📦🛹🐢", 225);
}

}  // namespace lookwell::studio
