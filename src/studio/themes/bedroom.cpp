#include "studio/props/furniture.h"
#include "studio/props/patterns.h"
#include "studio/props/people.h"
#include "studio/props/room.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

constexpr double kBeamHeight = 20;

Piece PlayTent() {
  return {200, 220, [](const Site& site) {
            const Color color = site.Accent();
            const Shape canvas = Polygon({{0, -190}, {96, -6}, {0, 2}, {-96, -6}});
            site.Shadow({0, -4}, 100, 12);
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

void StageRoom(Scene& scene, Rect frame, double floorDepth) {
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
                            Sofa(kToys + kInstruments),
                            FloorLamp()};
  scene.chance.Shuffle(pieces);
  pieces.insert(pieces.begin(), Bed(onBed));
  pieces.push_back(Houseplant());

  const Rect wall = room.wall;
  const auto garland = scene.chance.Odds(0.5) ? DrawBunting : DrawFairyLights;
  const int swags = std::lround(wall.w / 340);
  for (int i = 0; i < swags; ++i)
    garland(site, wall.Cell(i, swags).At(0, 0), wall.Cell(i, swags).At(1, 0), 16);
  FurnishWall(
      scene, {wall.x, wall.y + 40, wall.w, wall.h - 40}, pieces,
      {Window(kOrnaments + kFlowers), Shelves(keepsakes), Pictures(kWildlife + kSeaLife + kBoats),
       Pegboard(kSports + kInstruments), Shelves(kVehicles + kToys)});

  const Ground floor(scene, room.floor, 0.94, 1.04);
  std::vector<Piece> loose{Chest(kToys),   SideTable(kSweets + kDrinks), PlayTent(), BlockTower(),
                           Carrier(kToys), Rug(300, kToys + kStationery)};
  scene.chance.Shuffle(loose);
  if (floorDepth > 400)
    loose.insert(loose.begin(), {Bed(onBed), Rug(420, kToys), Sofa(kToys + kAccessories)});
  floor.Arrange(loose);
  floor.Scatter(kToys + kShoes + kSports + kInstruments + U"🐈🐕🧶🎒🧦🛴",
                floorDepth * frame.w / 22000 / (scene.bounds.w / 1080));
}

}  // namespace

// One deep bedroom, or a house cut open with a bedroom on each storey.
void StageBedroom(Scene& scene) {
  const Rect bounds = scene.bounds;
  const int storeys = std::lround(bounds.h / 690) - scene.chance.Odds(0.4);
  for (int i = 0; i < storeys; ++i) {
    const Rect storey = bounds.Cell(0, 1, i, storeys);
    const double beam = i + 1 < storeys ? kBeamHeight : 0;
    const double wallHeight =
        std::min(storey.h * scene.chance.Between(0.6, 0.66), scene.chance.Between(560, 660));
    StageRoom(scene, {0, storey.y, storey.w, storey.h - beam}, storey.h - beam - wallHeight);
    if (beam)
      Site(scene).Solid(Box({-4, storey.Bottom() - beam, storey.w + 8, beam}),
                        scene.palette.wood.Darker(0.15));
  }
}

}  // namespace lookwell::studio
