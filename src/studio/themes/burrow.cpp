/*
 * Draws a cutaway burrow: sky, hills and lawn on top, then a block of earth with rows of rounded
 * chambers dug into it. StageBurrow picks the soil colour and the ground level, cuts the earth
 * into storeys and the storeys into frames, and hands each frame to StageChamber with one entry of
 * the shuffled list from Chambers, starting over when the list runs out. StageChamber paints the
 * hollow first and then furnishes it, adding hamsters and, in wide frames, a ladder.
 */
#include "studio/props/animals.h"
#include "studio/props/furniture.h"
#include "studio/props/garden.h"
#include "studio/props/landscape.h"
#include "studio/props/patterns.h"
#include "studio/props/plants.h"
#include "studio/props/room.h"
#include "studio/props/street_furniture.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

constexpr Color kSoils[] = {0x8f5c3c, 0x84523e, 0x9a6840, 0xb07a48, 0x6f5560};
constexpr double kScale = 0.9;
constexpr double kFloorDepth = 70;

Piece Wheel() {
  return {180, 190, [](const Site& site) {
            const Color color = site.Accent();
            const Point hub{0, -102};
            site.Shadow({0, -2}, 74, 8);
            site.Rod(Polygon({hub, {56, -4}, {-56, -4}}), kCream, 7);
            site.Fill(Circle(hub, 80), color.Lighter(0.6).Faded(0.7));
            // Each line is a full diameter, so six of them turned by 30 degrees show as twelve
            // spokes. They end at 78, under the rim at radius 80.
            for (int i = 0; i < 6; ++i)
              site.Stroke(Line({hub + Polar(i * kPi / 6, 78), hub - Polar(i * kPi / 6, 78)}),
                          color.Lighter(0.15), 3);
            site.Rod(Circle(hub, 80), color, 12);
            site.Solid(Circle(hub, 8), kGold);
            DrawHamster(site.At({0, -29}, 0.95));
          }};
}

// What makes a chamber a pantry, a kitchen, a bedroom and so on.
struct Chamber {
  // Must hold at least one piece: StageChamber inserts a hamster at begin() + 1, which would be
  // past the end of an empty vector.
  std::vector<Piece> pieces;
  Things onWalls;
  Things onFloor;
};

std::vector<Chamber> Chambers() {
  const Things harvest = kVegetables + kFruit;
  return {
      {{Bookcase(200, 1, harvest), Crate(kVegetables), Barrel(kFruit), Crate(kFruit)},
       harvest + kPantry,
       harvest},
      {{Wheel(), Chest(kSports), SideTable(kDrinks)}, kSports + U"🏆🥇", kSports + kShoes},
      {{Fireplace(kPantry), SideTable(kMeals), Trolley(kBakery)},
       kPantry + kDrinks,
       kVegetables + kBakery},
      {{Bed(kAccessories), SideTable(kOrnaments), Dresser(kAccessories)},
       kOrnaments,
       kShoes + kAccessories},
      {{Chest(kToys), Bookcase(180, 1, kToys), Wheel()}, kToys, kToys},
      {{Desk(kStationery), Barrel(kTools), Crate(kTools)}, kTools + kStationery, kTools},
      {{Sofa(kInstruments), SideTable(kSweets), Houseplant()},
       kInstruments + kOrnaments,
       kInstruments + kParty},
      {{LongTable(250, kSweets + kBakery), Barrel(kDrinks), Trolley(kSweets)},
       kSweets,
       kFruit + kParty},
  };
}

// Leads up through the ceiling, which is `height` above its foot.
Piece Ladder(double height, Color soil) {
  // The drawing is height + 44 tall, but the piece gives its height as height - 30, so the top
  // runs on 74 past the size it reports.
  return {
      56, height - 30, [=](const Site& site) {
        const Rect ladder = Rect::Standing({}, 34, height + 44);
        const Color wood = site.palette.wood.Lighter(0.2);
        site.Fill(Box({-30, ladder.y, 60, 56}, 8), soil.Darker(0.55));
        site.Solid(Bands(ladder, 22, 0.22), wood);
        site.Rod(
            Line({ladder.At(0, 0), ladder.At(0, 1)}).Add(Line({ladder.At(1, 0), ladder.At(1, 1)})),
            wood, 4);
      }};
}

void StageChamber(Scene& scene, Rect frame, const Chamber& chamber, Color soil) {
  const Site site(scene);
  const double r = 64;
  const Shape hollow = Shape()
                           .Move(frame.At(0, 1) - Point{0, 20})
                           .Line({frame.x, frame.y + r})
                           .Bend(frame.At(0, 0) + Point{0, 6}, {frame.x + r, frame.y + 2})
                           .Bend(frame.At(0.5, 0) - Point{0, 14}, {frame.Right() - r, frame.y + 2})
                           .Bend(frame.At(1, 0) + Point{0, 6}, {frame.Right(), frame.y + r})
                           .Line(frame.At(1, 1) - Point{0, 20})
                           .Bend(frame.At(1, 1), frame.At(1, 1) - Point{20, 0})
                           .Line(frame.At(0, 1) + Point{20, 0})
                           .Bend(frame.At(0, 1), frame.At(0, 1) - Point{0, 20})
                           .Close();
  // Starts 8 above the frame to back the arched ceiling, which bends towards a point 14 above it.
  // Adding 8 to the height as well keeps the bottom in place: a frame at y 200 and 300 high has
  // wall from 192 to 430 and floor from 430 to 500.
  const Rect wall{frame.x, frame.y - 8, frame.w, frame.h - kFloorDepth + 8};
  const Rect floor{frame.x, wall.Bottom(), frame.w, kFloorDepth};
  const Site inside = site.Within(hollow);
  PaintWallpaper(inside, wall, scene.Accent().Lighter(0.6).Mixed(kLamplight, 0.2));
  inside.Fill(Box(floor), Vertical(0xdcae68, 0xf5d796));
  inside.Fill(Speckles(scene.chance, floor.Inset(0, 4), 15, 4), 0xfbe9bb);
  inside.Fill(Box({wall.x, wall.Bottom() - 8, wall.w, 9}), scene.palette.wood);
  inside.Stroke(hollow, kInk.Faded(0.12), 28);
  site.Rod(hollow, soil.Lighter(0.28), 7);

  std::vector<Piece> pieces = chamber.pieces;
  // Added to a copy, as one chamber may be staged in several frames. The ladder goes in after it,
  // since begin() + 2 counts this hamster.
  pieces.insert(pieces.begin() + 1, Hamster());
  // Dividing by kScale undoes the scale handed to FurnishWall: a wall.h of 233 gives 243 / 0.9 =
  // 270.
  if (frame.w > 420) pieces.insert(pieces.begin() + 2, Ladder((wall.h + 10) / kScale, soil));
  pieces.insert(pieces.end(), {Hamster(), SideTable(chamber.onWalls), FloorLamp()});

  FurnishWall(scene, {wall.x + 12, frame.y + 4, wall.w - 24, wall.Bottom() - frame.y - 10}, pieces,
              {Shelves(chamber.onWalls), Shelves(chamber.onWalls), Pictures(kFlowers + kCrawlers)},
              kScale);
  Ground(scene, {floor.x + 8, floor.Bottom() - 14, floor.w - 16, 6}, kScale, kScale)
      .Scatter(chamber.onFloor, 84);
}

}  // namespace

// A hamsters' burrow cut open, under a strip of meadow.
void StageBurrow(Scene& scene) {
  Chance& chance = scene.chance;
  const Site site(scene);
  const double width = scene.bounds.w, surface = chance.Between(185, 210);
  const Color soil = chance.Pick(kSoils);
  PaintSky(scene, surface - 40);
  PaintHills(scene, surface - 44, 56);
  PaintLawn(scene, {0, surface - 50, width, 60});
  const Rect earth{0, surface, width, scene.bounds.h - surface};
  site.Fill(Box(earth), Vertical(soil, soil.Darker(0.3)));
  site.Fill(Speckles(chance, earth, 30, 5), soil.Darker(0.36));
  site.Fill(Speckles(chance, earth, 52, 7), soil.Lighter(0.2));
  const Shape turf = Scallops({-10, surface - 4, width + 20, 8}, 26);
  site.Fill(turf.Moved(0, 5), kInk.Faded(0.3));
  site.Fill(turf, scene.palette.grass);

  std::vector<Chamber> chambers = Chambers();
  chance.Shuffle(chambers);
  const Rect dug{8, surface + 24, width - 16, earth.h - 28};
  // Storeys come out near 345 high: a dug.h of 1172 gives 3.4, rounded to 3 rows. Below 172.5 it
  // rounds to none and no chamber is dug.
  const int rows = std::lround(dug.h / 345);
  std::vector<Rect> frames;
  for (int row = 0; row < rows; ++row) {
    const Rect storey = dug.Cell(0, 1, row, rows);
    const int count = std::lround(width / 580) + chance.Odds(0.3);
    // A dark passage, painted before the chambers so that they cover it and it is left showing in
    // the soil between them.
    site.Fill(Box({100, storey.Bottom() - 100, width - 200, 76}), soil.Darker(0.45));
    double left = storey.x;
    for (int i = 1; i <= count; ++i) {
      // Inner walls are shifted at random from their even share. The last one gets no shift, so
      // the storey ends exactly at its right edge.
      const double right =
          storey.x + storey.w * (i + (i < count ? chance.Within(0.5 / count) : 0)) / count;
      // The inset leaves 28 of soil between neighbours and 34 between storeys.
      frames.push_back(Rect{left, storey.y, right - left, storey.h}.Inset(14, 17));
      left = right;
    }
  }
  for (size_t i = 0; i < frames.size(); ++i)
    StageChamber(scene, frames[i], chambers[i % chambers.size()], soil);

  const Ground meadow(scene, {0, surface - 30, width, 22}, kScale, kScale);
  meadow.Arrange({Wheelbarrow(kVegetables), Hamster(), Bush(), Hamster()});
  meadow.Scatter(kFlowers + kCrawlers + U"🦔🐿", 100);
  Ground(scene, {0, 60, width, 40}, 0.8, 0.8).Scatter(kFliers, 200, Pose::Flying);
}

}  // namespace lookwell::studio
