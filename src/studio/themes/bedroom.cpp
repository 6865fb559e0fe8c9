/*
 * Draws a house in section, storey by storey from the top, and fills its rooms. StageBedroom
 * divides the height, decides for each storey between one bedroom and a bedroom beside a playroom,
 * and calls StageRoom for each room. StageRoom paints the room, dresses and furnishes the wall,
 * then puts loose pieces and scattered toys on the floor. Floors and partitions are collected on
 * the way and drawn once all rooms are done.
 */
#include "studio/props/furniture.h"
#include "studio/props/patterns.h"
#include "studio/props/people.h"
#include "studio/props/room.h"
#include "studio/props/street_furniture.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

// The thickness of the floors between storeys and of the walls between rooms.
constexpr double kBeam = 20;

Piece PlayTent() {
  return {200, 220, [](const Site& site) {
            const Color color = site.Accent();
            site.scene.Depicts(U"⛺");
            const Shape canvas = Polygon({{0, -190}, {96, -6}, {0, 2}, {-96, -6}});
            site.Shadow({0, -4}, 100, 12);
            // The poles cross at about -189, right at the tip of the canvas at -190. The canvas is
            // drawn after them and hides their lower ends, so only the tops stick out.
            site.Rod(Line({{-14, -216}, {8, -174}}).Add(Line({{14, -216}, {-8, -174}})),
                     site.palette.wood, 5);
            site.Solid(canvas, kCream);
            site.Within(canvas).Fill(Bands({-100, -180, 200, 180}, 44, 0.4), color);
            const Shape opening = Shape()
                                      .Move({0, -132})
                                      .Bend({14, -60}, {54, -2})
                                      .Line({-54, -2})
                                      .Bend({-14, -60}, {0, -132})
                                      .Close();
            // The fill covers the inner half of this stroke, which leaves a rim 4 units wide round
            // the opening.
            site.Stroke(opening, color.Lighter(0.4), 8);
            site.Fill(opening, Lit(color.Darker(0.45)));
            site.Put(kToys, {0, -4});
          }};
}

Piece BlockTower() {
  return {104, 150, [](const Site& site) {
            site.Shadow({0, -2}, 52, 7);
            for (int level = 0; level < 3; ++level) {
              for (int i = 0; i < 3 - level; ++i) {
                const Rect block =
                    Rect::Standing({(i - (2 - level) / 2.0) * 34, level * -31.0}, 30, 30);
                site.Solid(Box(block, 4), site.Accent());
                site.Fill(i % 2 ? Circle(block.Centre(), 7) : Heart(block.Centre(), 8), kCream);
              }
            }
            site.Put(kToys, {0, -92}, Pose::Standing, 52);
          }};
}

void StageRoom(Scene& scene, Rect frame, double floorDepth, bool hasBed) {
  const Site site(scene);
  const Room room =
      PaintRoom(site, frame, floorDepth, scene.Accent().Lighter(0.55), Flooring::Planks);
  const Things keepsakes = kToys + kOrnaments;
  const Things onBed = kAccessories + U"🧸🐈📖🎧🎮📱🍪🐧🦖";
  std::vector<Piece> pieces{Wardrobe(),
                            Bookcase(scene.chance.Between(190, 250), 3, keepsakes),
                            Desk(kStationery),
                            Dresser(kOrnaments + kAccessories),
                            Bookcase(200, 2, keepsakes),
                            Sofa(kToys + kInstruments)};
  scene.chance.Shuffle(pieces);
  // Put in after the shuffle so that the bed heads the list; the lamp likewise stays last.
  if (hasBed) pieces.insert(pieces.begin(), Bed(onBed));
  pieces.insert(
      pieces.end(),
      {scene.chance.Pick({Houseplant(), Person(Stance::Waving), Carrier(kToys)}), FloorLamp()});

  const Rect wall = room.wall;
  const auto garland = scene.chance.Odds(0.5) ? DrawBunting : DrawFairyLights;
  // Keeps each swag to 400 units or less: a wall of 900 gets three of 300.
  const int swags = std::ceil(wall.w / 400);
  for (int i = 0; i < swags; ++i)
    garland(site, wall.Cell(i, swags).At(0, 0), wall.Cell(i, swags).At(1, 0), 16);
  std::vector<Fitting> fittings{Shelves(keepsakes), Pictures(kWildlife + kSeaLife + kBoats),
                                Pegboard(kSports + kInstruments), Shelves(kVehicles + kToys)};
  scene.chance.Shuffle(fittings);
  // Inserted after the shuffle, so the window is always the first or second fitting.
  fittings.insert(fittings.begin() + scene.chance.Below(2), Window(kOrnaments + kFlowers));
  FurnishWall(scene, {wall.x, wall.y + 36, wall.w, wall.h - 36}, pieces, fittings);

  const Ground floor(scene, room.floor, 0.94, 1.04);
  std::vector<Piece> loose{Chest(kToys),   SideTable(kSweets + kDrinks), PlayTent(), BlockTower(),
                           Carrier(kToys), Rug(300, kToys + kStationery)};
  scene.chance.Shuffle(loose);
  // Only a deep floor gets the three large pieces, and they go ahead of the shuffled ones.
  if (floorDepth > 300)
    loose.insert(loose.begin(), {Rug(400, kToys + kVehicles), LongTable(260, kStationery + kSweets),
                                 Trolley(kTools + kStationery)});
  // Drops what is too tall for the floor: the tent, 220 high, needs a depth of at least 230. The
  // crate is added afterwards and so is never dropped.
  std::erase_if(loose, [&](const Piece& piece) { return piece.height > floorDepth - 10; });
  loose.push_back(Crate(kSports));
  floor.Arrange(loose);
  floor.Scatter(kToys + kShoes + kSports + kInstruments + U"🐈🐕🧶🎒🧦🛴", 140);
}

}  // namespace

// A house cut open, with a bedroom on each storey and on some a playroom beside it.
void StageBedroom(Scene& scene) {
  Chance& chance = scene.chance;
  const Rect house = scene.bounds;
  // Truncated to a whole number, and at least 2. A height of 1680 gives 3 with -0.5 to 0.45 added,
  // so two or three storeys.
  const int storeys = std::max(2.0, house.h / 560 + chance.Between(-0.5, 0.45));
  const double slack = house.h / storeys - 520;
  std::vector<Rect> beams;
  double top = 0;
  for (int i = 1; i <= storeys; ++i) {
    // The floors between storeys are shifted at random within half the slack. The last storey ends
    // a beam below the picture, so its room reaches the bottom edge exactly and its beam stays out
    // of sight.
    const double bottom =
        i < storeys ? house.h * i / storeys + chance.Within(slack * 0.5) : house.h + kBeam;
    const Rect storey{0, top, house.w, bottom - top - kBeam};
    // A storey 540 high gets a floor 118 to 143 deep, and one under about 490 may fall back to the
    // minimum of 110.
    const double floorDepth = std::max(110.0, (storey.h - 330) * chance.Between(0.56, 0.68));
    beams.push_back({-4, storey.Bottom(), house.w + 8, kBeam});
    // Must be set before the `continue` below, or the next storey would start at the wrong height.
    top = bottom;
    if (chance.Odds(0.5)) {
      StageRoom(scene, storey, floorDepth, true);
      continue;
    }
    const double split = house.w * chance.Pick({0.4, 0.6});
    // The split is never at the middle, so exactly one of the two rooms, the wider, gets the bed.
    StageRoom(scene, {0, storey.y, split, storey.h}, floorDepth, split > house.w / 2);
    StageRoom(scene, {split, storey.y, house.w - split, storey.h}, floorDepth, split < house.w / 2);
    beams.push_back({split - kBeam / 2, storey.y - 2, kBeam, storey.h + 2});
  }
  for (Rect beam : beams)
    Site(scene).AtDepth(Scene::kShadowDepth).Solid(Box(beam), scene.palette.wood.Darker(0.2));
}

}  // namespace lookwell::studio
