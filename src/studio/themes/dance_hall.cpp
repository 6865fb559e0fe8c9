/*
 * Draws a dance hall: a brick wall with a bandstand, and a plank floor with a lit area of coloured
 * tiles. StageDanceHall chooses where the stage goes and gives the wall left beside it a counter
 * or a bookcase, then paints the tiles and the pools of light. Dancers are put on the tiles before
 * that area is marked as occupied, and the hall's own furniture comes last, on a ground that spans
 * the full width.
 */
#include "studio/props/fittings.h"
#include "studio/props/furniture.h"
#include "studio/props/patterns.h"
#include "studio/props/people.h"
#include "studio/props/room.h"
#include "studio/props/theatre.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

constexpr Color kNights[] = {0x5b46a8, 0x35549e, 0x7a3f8f, 0x2b6a86};

void DrawMirrorBall(const Site& site) {
  site.scene.Depicts(U"🪩");
  const Shape ball = Circle({}, 40);
  site.Stroke(Line({{0, -120}, {}}), kStone, 3);
  site.Fill(Circle({}, 100), Glow(kWhite.Faded(0.55)));
  site.Solid(ball, 0xaab8e0);
  site.Within(ball).Fill(Checks({-40, -40, 80, 80}, 10, 10), Vertical(kWhite, 0xc9a8e8));
  for (Point glint : {Point{-26, -22}, {34, 14}}) site.Fill(Star(glint, 18, 3, 4), kWhite);
}

Piece Musician() {
  return {120, 165, [](const Site& site) {
            DrawPerson(site, Stance::Standing);
            site.Put(U"🎸🎻🎷🎺🪗🥁", {6, -26}, Pose::Hanging, 76);
          }};
}

void StageBandstand(Scene& scene, Rect opening, Color night) {
  const Site site(scene);
  // Sticks out 14 on both sides and 34 below the opening; with the apron of 40 under it, the stage
  // ends 74 below the opening.
  const Rect boards{opening.x - 14, opening.Bottom() - 50, opening.w + 28, 84};
  site.Fill(Box(opening), Vertical(night.Darker(0.55), night.Darker(0.1)));
  site.Within(Box(opening))
      .Fill(Star(opening.At(0.5, 0.9), opening.w * 1.2, 40, 16), scene.Accent().Faded(0.3));
  site.Fill(Diamonds(opening.Inset(30), 74, 6), kLamplight.Faded(0.7));
  PaintFloor(site, boards, scene.palette.wood.Lighter(0.25), Flooring::Planks);
  const Rect apron{boards.x, boards.Bottom(), boards.w, 40};
  site.Solid(Box(apron, 4), scene.palette.wood.Darker(0.25));
  DrawFairyLights(site, apron.At(0.03, 0.3), apron.At(0.97, 0.3), 0);
  // The beams cross: the lamp at 0.75 points at 0.25 of the boards, and the other way round.
  for (double across : {0.25, 0.75})
    DrawSpotlight(site, opening.At(1 - across, 0), boards.At(across, 0.5), 100, kLamplight);
  DrawMirrorBall(site.At(opening.At(0.5, 0) + Point{0, 112}));
  // These shares leave the middle free for the mirror ball.
  for (double across : {0.24, 0.36, 0.64, 0.76}) {
    const Point end = opening.At(across, scene.chance.Between(0.3, 0.46));
    site.Stroke(Line({{end.x, opening.y}, end - Point{0, 30}}), kGold, 1.5);
    site.Put(U"⭐🌙🔔🏮🎈🪅🎭💿🪐🦋", end, Pose::Hanging, 54);
  }
  DrawCurtains(site, opening,
               scene.chance.Pick({0xd6384f, 0xc23a8a, 0xe0603a, 0x1fa392, 0x3f74d9}));
  // A height of zero puts the whole band on one line, 0.7 of the way down the boards.
  Ground(scene, {boards.x + 10, boards.At(0, 0.7).y, boards.w - 20, 0})
      .LineUp({Musician(), Musician(), Loudspeaker(kParty), Carrier(U"🎤🪇"),
               Loudspeaker(kParty), Musician(), Pedestal(kInstruments), Musician()});
  scene.Occupy(apron);
}

void PaintDanceFloor(Scene& scene, Rect area) {
  const Site site(scene);
  // Narrows the far edge to 0.84 and leaves the near edge as it is: an area 500 wide measures 420
  // at the top, 460 halfway and 500 at the bottom.
  const auto widening = [&](Point p) {
    return Point{
        area.Centre().x + (p.x - area.Centre().x) * (0.84 + 0.16 * (p.y - area.y) / area.h), p.y};
  };
  site.Solid(Box(area.Inset(-8), 8).Mapped(widening), kInk.Lighter(0.15));
  // Truncation keeps the cells at least 84 by 58: an area of 500 by 300 gets 5 by 5 of them, each
  // 100 by 60. An area too small for one cell gets none, and the loop then never divides by zero
  // columns.
  const int columns = area.w / 84, rows = area.h / 58;
  for (int i = 0; i < columns * rows; ++i) {
    const Color color = scene.Accent();
    site.Fill(
        Box(area.Cell(i % columns, columns, i / columns, rows).Inset(2.5), 5).Mapped(widening),
        Vertical(color.Lighter(0.6), color.Lighter(0.2)));
  }
}

}  // namespace

void StageDanceHall(Scene& scene) {
  Chance& chance = scene.chance;
  const Site site(scene);
  const double width = scene.bounds.w;
  const Color night = chance.Pick(kNights);
  const Rect wall{0, 0, width, chance.Between(440, 520)};
  const Rect floor{0, wall.h, width, scene.bounds.h - wall.h};
  site.Fill(Box(wall), night);
  site.Fill(Bricks(wall.Inset(-30, 0), 60, 28), Vertical(night.Lighter(0.06), night.Lighter(0.25)));
  PaintFloor(site, floor,
             chance.Pick({night.Lighter(0.42), scene.palette.wood.Mixed(0xffd9a8, 0.45)}),
             Flooring::Planks);

  // The stage is in the middle or at one end; the bar and the prize shelves have the rest.
  const double stageWidth = width * chance.Between(0.54, 0.6);
  const Rect opening{(width - stageWidth) * chance.Pick({0.0, 0.5, 1.0}), 0, stageWidth,
                     wall.h - 20};
  for (Rect side : {Rect{0, 0, opening.x - 14, wall.h},
                    Rect{opening.Right() + 14, 0, width - opening.Right() - 14, wall.h}}) {
    // Drops the side the stage is pushed against, whose width is negative. With a width of 1000
    // and a stage of 560, an end position leaves one side of 426, enough for a counter, and the
    // middle leaves two of 206, which get bookcases.
    if (side.w < 100) continue;
    DrawFairyLights(site, side.At(0, 0), side.At(1, 0), 16);
    const Piece piece = side.w > 320 ? Counter(side.w - 20, kSweets + kFruit, kDrinks)
                                     : Bookcase(side.w - 16, 2, kShoes + kAccessories);
    FurnishWall(scene, {side.x, 24, side.w, side.h - 24}, {piece}, {Shelves(kOrnaments + kParty)});
  }
  StageBandstand(scene, opening, night);

  const double floorWidth = width * chance.Between(0.46, 0.56);
  // Keeps a margin of 20 at either end: with a width of 1000 and a floorWidth of 500, x is 20, 250
  // or 480.
  const Rect lit{20 + (width - floorWidth - 40) * chance.Pick({0.0, 0.5, 1.0}),
                 floor.y + chance.Between(130, 380), floorWidth,
                 floor.h * chance.Between(0.36, 0.46)};
  PaintDanceFloor(scene, lit);
  for (double x = 120; x < width; x += 290) {
    const Point pool{x, floor.At(0, chance.Between(0.2, 0.9)).y};
    site.Fill(Oval(pool, 190, 110), Glow(scene.Accent().Lighter(0.5).Faded(0.6)));
  }
  DrawConfetti(site, floor.Inset(0, 60).Moved(0, 60));
  const Ground dancers(scene, lit.Inset(30, 10), 0.92, 1.02);
  dancers.Arrange({Person(Stance::Dancing), Person(Stance::Cheering), Carrier(kParty + kDrinks),
                   Person(Stance::Dancing)},
                  3);
  dancers.Scatter(kShoes + kParty + kAccessories, 190);
  scene.Occupy(lit.Inset(30, 10));

  // Starts 80 down to clear the stage, which reaches 54 onto the floor: its opening ends 20 above
  // the foot of the wall and its apron 74 below that.
  const Ground hall(scene, {0, floor.y + 80, width, floor.h - 92}, 0.92, 1.04);
  hall.Arrange({LongTable(chance.Between(320, 400), kMeals + kBakery),
                LongTable(290, kSweets + kFruit), RoundTable(kDrinks + kMeals)});
  hall.ArrangeSome({Sofa(kAccessories + kClothes), Trolley(kDrinks + kFruit),
                    Chest(kAccessories + kParty), RoundTable(kDrinks + kSweets),
                    Trolley(kBakery + kPantry), BalloonSeller(), SideTable(kDrinks),
                    Loudspeaker(kOrnaments), Pedestal(kInstruments), LongTable(260, kParty + kToys),
                    Bookcase(190, 2, kInstruments + kOrnaments), SideTable(kSweets),
                    Carrier(kDrinks), Houseplant(), SideTable(kMeals)});
  hall.Scatter(kShoes + kInstruments + kParty + kAccessories + U"🐈🦩🛹📻🎧💿", 195);
}

}  // namespace lookwell::studio
