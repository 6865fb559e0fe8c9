/*
 * Paints an empty room and then fills its back wall. PaintRoom lays wallpaper, floor, panelling,
 * side walls and sunlight over each other in that order, and returns the wall and floor rectangles
 * that a caller can furnish. FurnishWall lines up pieces along such a wall and uses the space they
 * leave above them to decide where fittings or bunting go. Patterns, colours and light vary with
 * the site's chance.
 */
#include "studio/props/room.h"

#include "studio/props/patterns.h"

namespace lookwell::studio {

void PaintWallpaper(const Site& site, Rect wall, Color color) {
  site.Fill(Box(wall), Vertical(color.Darker(0.04), color.Lighter(0.2)));
  const Color print = color.Lighter(0.4).Faded(0.7);
  switch (site.chance.Below(4)) {
    case 0: site.Fill(Stripes(wall, 44), print); break;
    // Dots are centred on the sides of their rectangle, so an inset of 6 keeps a radius of 5
    // within the wall there.
    case 1: site.Fill(Dots(wall.Inset(6, 0), 44, 5), print.Lighter(0.4)); break;
    case 2: site.Fill(Diamonds(wall.Inset(9, 0), 54, 10), print.Lighter(0.4)); break;
    // Both prints are see-through, so they show more strongly where they cross, which makes a
    // check.
    default: site.Fill(Stripes(wall, 50, 0.3), print); site.Fill(Bands(wall, 50, 0.3), print);
  }
}

void PaintFloor(const Site& site, Rect floor, Color color, Flooring flooring) {
  const double spread = floor.h / 1500;
  // Keeps the back edge in place and widens the floor towards the front, where the zoom reaches 1
  // + spread; dividing by that keeps the front edge in place too. With a floor 300 deep, spread is
  // 0.2, the front is 1.2 times as wide, and a point halfway down moves up to 0.4545 of the depth,
  // so far rows look shorter.
  const auto inPerspective = [&](Point p) {
    const double near = (p.y - floor.y) / floor.h;
    const double zoom = 1 / (1 - near * spread / (1 + spread));
    return Point{floor.Centre().x + (p.x - floor.Centre().x) * zoom,
                 floor.y + floor.h * near * zoom / (1 + spread)};
  };
  // The zoom pushes the front corners out past both sides, so tiles and planks are clipped to the
  // floor.
  const Site boards = site.Within(Box(floor));
  site.Fill(Box(floor), color);
  if (flooring == Flooring::Tiles) {
    boards.Fill(Checks(floor, 66, 46).Mapped(inPerspective), kCream);
  } else {
    const int count = floor.w / 44;
    for (int i = 0; i < count; ++i) {
      const Rect lane = floor.Cell(i, count);
      // A random first length keeps the joints of neighbouring lanes from lining up. The step must
      // add that length to y before it resets it to 220, and the last plank is cut at the front
      // edge.
      for (double y = floor.y, length = site.chance.Between(30, 220); y < floor.Bottom();
           y += length, length = 220) {
        const Shape plank =
            Box({lane.x, y, lane.w, std::min(length, floor.Bottom() - y)}).Mapped(inPerspective);
        boards.Fill(plank, color.Lighter(site.chance.Between(0, 0.2)));
        boards.Stroke(plank, color.Darker(0.14), 1.2);
      }
    }
  }
  site.Fill(Box({floor.x, floor.y, floor.w, std::min(floor.h, 130.0)}),
            Vertical(color.Darker(0.7).Faded(0.3), color.Faded(0)));
}

Room PaintRoom(const Site& site, Rect frame, double floorDepth, Color wall, Flooring flooring) {
  constexpr double kSideWidth = 30, kPanelHeight = 96;
  const Rect back{frame.x + kSideWidth, frame.y, frame.w - 2 * kSideWidth, frame.h - floorDepth};
  const Rect floor{frame.x, back.Bottom(), frame.w, floorDepth};
  const Color panel = site.chance.Odds(0.5) ? kCream : site.Accent().Lighter(0.25);
  PaintWallpaper(site, back, wall);
  PaintFloor(site, floor,
             flooring == Flooring::Tiles
                 ? site.Accent().Lighter(0.5)
                 : site.palette.wood.Mixed(0xffe6b8, site.chance.Between(0.45, 0.7)),
             flooring);

  const Rect panelling{back.x, back.Bottom() - kPanelHeight, back.w, kPanelHeight};
  site.Fill(Box(panelling), Lit(panel));
  site.Fill(Stripes(panelling, 30, 0.06), panel.Darker(0.16));
  site.Solid(Box({back.x, panelling.y - 4, back.w, 8}), kCream);
  site.Solid(Box({back.x, back.Bottom() - 13, back.w, 13}), kCream);
  site.Fill(Box({back.x, back.y, back.w, 50}), Vertical(kInk.Faded(0.2), kInk.Faded(0)));

  const double drop = std::min(floorDepth, 90.0);
  // The right side is the left one mirrored, so x runs inwards from the frame in both. Each
  // polygon is taller at the outer edge, as if nearer: with a drop of 90 the panelling grows from
  // 96 to 132 units and the skirting from 13 to 16. All three reach the same foot line, so wall,
  // panelling and skirting must be painted in this order, and after the floor, whose back corners
  // they cover.
  for (const Site& side : {site.At(frame.At(0, 0)), site.At(frame.At(1, 0)).Mirrored()}) {
    const auto from = [&](double y, double fall) {
      return Polygon({{0, y + fall}, {kSideWidth, y}, {kSideWidth, back.h}, {0, back.h + drop}});
    };
    side.Fill(from(0, 0), wall.Darker(0.16));
    side.Fill(from(back.h - kPanelHeight, drop * 0.6), panel.Darker(0.2));
    side.Fill(from(back.h - 13, drop - 3), kCream.Darker(0.14));
  }
  for (double x = frame.x + site.chance.Between(80, 400); x < frame.Right() - 300; x += 640) {
    const Rect sunlight{x, floor.y + 30, 220, std::min(floor.h - 50, 300.0)};
    // Shifts each point right by 0.45 of its distance from the top of the patch, so the foot of a
    // patch 300 deep lands 135 units further right. The insets between the four panes stand for
    // the window's bars.
    const auto slanted = [&](Point p) { return Point{p.x + (p.y - sunlight.y) * 0.45, p.y}; };
    for (int i = 0; i < 4; ++i)
      site.Fill(Box(sunlight.Cell(i % 2, 2, i / 2, 2).Inset(6)).Mapped(slanted),
                kLamplight.Lighter(0.6).Faded(0.25));
  }
  return {back, {back.x - 10, floor.y + 40, back.w + 20, floor.h - 50}};
}

void FurnishWall(Scene& scene, Rect wall, const std::vector<Piece>& pieces,
                 const std::vector<Fitting>& fittings, double scale) {
  constexpr double kStandOff = 22, kMinHeight = 68, kMaxHeight = 330, kMinWidth = 130,
                   kMaxWidth = 380;
  // The pieces stand 22 units in front of the wall's foot, and their height is limited so that
  // they end at least 8 units below its top.
  const std::vector<Rect> taken =
      Ground(scene, {wall.x, wall.Bottom() + kStandOff, wall.w, 0}, scale, scale)
          .LineUp(pieces, wall.h + kStandOff - 8);
  size_t turn = 0;
  for (size_t i = 0; i < taken.size(); ++i) {
    // The gap above a piece starts 8 units below the wall's top and ends 4 above the piece, hence
    // the 12. Adding up widths below relies on the rectangles following each other from left to
    // right.
    Rect bare{taken[i].x, wall.y + 8, taken[i].w, taken[i].y - wall.y - 12};
    // A narrow piece shares its fitting with the next one, unless either reaches the ceiling.
    const auto headroom = [&](size_t at) { return taken[at].y - wall.y - 12; };
    // Taking a neighbour also moves the outer loop past it. Pieces 84, 96 and 92 wide with enough
    // headroom join into 180 and then 272, where the limit of 260 stops it, and the lowest
    // headroom counts for them all.
    while (bare.h >= kMinHeight * scale && i + 1 < taken.size() &&
           headroom(i + 1) >= kMinHeight * scale && std::min(bare.w, taken[i + 1].w) < kMinWidth &&
           bare.w < 2 * kMinWidth) {
      bare.w += taken[++i].w;
      bare.h = std::min(bare.h, headroom(i));
    }
    if (bare.h < kMinHeight * scale) {
      // A gap too low for a fitting gets bunting if it is wide enough. The site is scaled by 0.7,
      // so lengths are divided by it: a gap of 280 becomes 400, strung from 10 to 390.
      if (bare.h > 24 && bare.w > kMinWidth)
        DrawBunting(Site(scene).At(bare.At(0, 0), 0.7), {10, 0}, {bare.w / 0.7 - 10, 0}, 14);
      continue;
    }
    if (bare.w < 90) continue;
    const int rows = std::ceil(bare.h / kMaxHeight), columns = std::ceil(bare.w / kMaxWidth);
    // Large gaps are split so that no cell exceeds the maximum size: 400 wide and 200 high gives
    // two cells side by side. They are filled from the last to the first.
    for (int n = rows * columns - 1; n >= 0; --n) {
      const Rect cell = bare.Cell(n % columns, columns, n / columns, rows).Inset(10, 3);
      // The turn carries on from gap to gap, so fittings repeat only after all have been used. The
      // list must not be empty here, as its size is the divisor. The cell is divided by the scale
      // because the site multiplies it again.
      fittings[turn++ % fittings.size()](Site(scene).At(cell.At(0, 0), scale),
                                         {0, 0, cell.w / scale, cell.h / scale});
    }
  }
}

}  // namespace lookwell::studio
