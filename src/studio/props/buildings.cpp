/*
 * Draws buildings that stand on y = 0 and rise into negative y, working from the back forwards:
 * wall, roof, then openings and what shows in them. Each public function returns a Piece, whose
 * lambda captures by copy because it runs after that function has returned. Colours and variants
 * are chosen inside the lambda, so one Piece can give houses that differ. The helpers draw around
 * an origin that the caller sets, such as the middle of a sill or doorstep.
 */
#include "studio/props/buildings.h"

#include "studio/props/patterns.h"
#include "studio/props/street_furniture.h"

namespace lookwell::studio {
namespace {

constexpr Color kRoofs[] = {0xc9584a, 0x5f6f99, 0x9c5a48, 0x4f8a8b};

// The origin is the middle of the sill. With its shutters a window spans 2 * (42 + 7.5) = 99
// units, which the callers' spacing has to allow for.
void DrawWindow(const Site& sill, Color shutters, const Things& inside) {
  const Rect glass = Rect::Standing({}, 62, 74);
  for (double x : {-42, 42}) {
    const Rect shutter = Rect::Standing({x, 0}, 15, 74);
    sill.Solid(Box(shutter, 2), shutters);
    sill.Fill(Bands(shutter.Inset(3, 5), 8, 0.25), shutters.Darker(0.25));
  }
  sill.Fill(Box(glass, 4),
            sill.chance.Odds(0.4) ? Vertical(0xffd77a, 0xfff2c8) : Vertical(0x8fc4e8, 0xdcf1fb));
  sill.Rod(Box(glass, 4), kCream, 4);
  sill.Solid(Box({-38, -2, 76, 8}, 3), kCream);
  // Comes last, to stand in front of the glass, the frame and the sill.
  sill.Put(inside, {0, -2}, Pose::Standing, 54);
}

void DrawDoor(const Site& step, Color color) {
  step.Rod(Arch({-25, -104, 50, 102}), kCream, 6);
  // The door covers the inner half of the frame's line, so the frame must be drawn first.
  step.Solid(Arch({-25, -104, 50, 104}), color);
  step.Solid(Arch({-14, -92, 28, 34}), 0xcfeaf8);
  step.Stroke(Box({-14, -44, 28, 32}, 2), color.Darker(0.2), 2);
  step.Solid(Circle({18, -50}, 3), kGold);
}

// `area` is the box around the slope, and `taper` is how far each upper corner is drawn in from
// its sides.
void DrawTiledRoof(const Site& site, Rect area, double taper) {
  const Color color = site.chance.Pick(kRoofs);
  // Half of the chimney lies below the top of the roof, which is drawn over it.
  site.Solid(Box({area.At(0.7, 0).x, area.y - 20, 24, 40}, 2), 0xb9705a);
  const Shape roof = Polygon(
      {area.At(0, 1), {area.x + taper, area.y}, {area.Right() - taper, area.y}, area.At(1, 1)});
  site.Solid(roof, color);
  // The bricks fill the whole rectangle, so they are clipped to the sloping outline.
  site.Within(roof).Fill(Bricks(area, 24, 14), color.Lighter(0.16));
  // The shadow under the eaves falls on the wall, which must therefore be there already.
  site.Fill(Box({area.x + 8, area.Bottom(), area.w - 16, 9}), kInk.Faded(0.16));
}

}  // namespace

Piece TownHouse(double width, int storeys, const Things& inShop, const Things& inWindows) {
  constexpr double kShopHeight = 196, kStoreyHeight = 102;
  // Two storeys make a wall of 196 + 2 * 102 = 400 units.
  const double height = kShopHeight + storeys * kStoreyHeight;
  return {
      width, height + 60, [=](const Site& site) {
        const Color wall = site.Accent().Lighter(0.45), trim = site.Accent();
        const Rect front = Rect::Standing({}, width + 8, height);
        site.Solid(Box(front), wall);
        if (site.chance.Odds(0.5))
          site.Within(Box(front)).Fill(Bricks(front, 34, 17), wall.Lighter(0.22));
        if (site.chance.Odds(0.5)) {
          DrawTiledRoof(site, {front.x - 6, front.y - 58, front.w + 12, 60}, 26);
        } else {
          const std::vector<Point> gable{front.At(0, 0), front.At(0.5, 0) - Point{0, 76},
                                         front.At(1, 0)};
          // Moved down by 2 to overlap the wall, so that no gap shows between them.
          site.Fill(Polygon(gable).Moved(0, 2), wall.Lighter(0.16));
          site.Rod(Line(gable), site.chance.Pick(kRoofs), 12);
          site.Solid(Circle(front.At(0.5, 0) - Point{0, 28}, 13), 0xcfeaf8);
        }
        // A column has to hold a window of 99 units. A width of 330 gives 3 columns; one below 106
        // gives none, and then the loop does not run and nothing is divided by zero.
        const int columns = width / 106;
        for (int i = 0; i < columns * storeys; ++i) {
          const double x = front.Cell(i % columns, columns).Centre().x;
          // `i / columns` is a whole number, the storey: its sills are at -208, then -310, and so
          // on upwards.
          DrawWindow(site.At({x, -kShopHeight - 12 - i / columns * kStoreyHeight}),
                     trim.Darker(0.1), inWindows);
        }
        site.Solid(Box({front.x, -kShopHeight + 6, front.w, kShopHeight - 6}), trim.Darker(0.12));
        DrawDoor(site.At({front.Right() - 40, 0}), site.Accent());
        // Ends 78 units before the right edge of the front, where the door and its frame take up
        // 12 to 68.
        const Rect display{front.x + 12, -142, front.w - 90, 126};
        site.Solid(Box(display, 4), 0xfff3d6);
        for (int i = 0; i < 2; ++i) {
          const Rect shelf = display.Cell(0, 1, i, 2);
          site.Fill(Box({shelf.x, shelf.Bottom() - 5, shelf.w, 5}), site.palette.wood);
          // The inset of 4 against a board of 5 sets the goods 1 unit into the board, so they do
          // not float above it.
          site.Row(inShop, shelf.Inset(3, 4));
        }
        DrawAwning(site, {front.x + 2, -kShopHeight + 2, front.w - 4, 32}, trim);
      }};
}

Piece Cottage(const Things& inWindows) {
  return {330, 260, [=](const Site& site) {
            const Rect front{-148, -146, 296, 146};
            const Color trim = site.Accent();
            site.Shadow({0, -2}, 160, 11);
            site.Solid(Box(front), kCream);
            site.Within(Box(front)).Fill(Bricks({front.x, -26, front.w, 26}, 30, 13), kStone);
            // The roof reaches down to -142, over the top of the wall at -146, and 18 units past
            // it on either side.
            DrawTiledRoof(site, {-166, -238, 332, 96}, 46);
            DrawDoor(site, site.Accent());
            for (double x : {-90, 90}) DrawWindow(site.At({x, -44}), trim, inWindows);
          }};
}

Piece Hut(double width, double height, const std::function<void(const Site&)>& inside) {
  return {width + 20, height, [=](const Site& site) {
            const Color color = site.Accent();
            site.scene.Depicts(U"🏠");
            // The eaves are a negative y: a hut of 200 by 240 has them at -240 + 80 = -160. The
            // height must exceed 0.4 of the width, or the walls and the doorway have no height.
            const double half = width / 2, eaves = -height + width * 0.4;
            // The ridge is lowered by 6, half the thickness of the line that is drawn along it.
            const std::vector<Point> gable{
                {-half - 7, eaves + 5}, {0, -height + 6}, {half + 7, eaves + 5}};
            const Shape front =
                Polygon({{-half, 0}, {-half, eaves}, gable[1], {half, eaves}, {half, 0}});
            site.Shadow({0, -2}, half + 8, 10);
            site.Solid(front, color);
            site.Within(front).Fill(Stripes(Rect::Standing({}, width, height), 28),
                                    kCream.Faded(site.chance.Pick({0.2, 0.85})));
            site.Rod(Line(gable), color.Darker(0.3), 12);
            const Shape doorway = Arch(Rect::Standing({}, width * 0.62, -eaves + 8));
            site.Stroke(doorway, kCream, 7);
            site.Fill(doorway, Vertical(color.Darker(0.62), color.Darker(0.35)));
            // Runs last, over the dark doorway and without clipping, with the origin on the ground
            // in the middle of the opening.
            inside(site);
          }};
}

}  // namespace lookwell::studio
