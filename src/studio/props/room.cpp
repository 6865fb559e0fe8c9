#include "studio/props/room.h"

#include "studio/props/patterns.h"

namespace lookwell::studio {

void PaintWallpaper(const Site& site, Rect wall, Color color) {
  site.Fill(Box(wall), Vertical(color.Darker(0.04), color.Lighter(0.2)));
  const Color print = color.Lighter(0.4).Faded(0.7);
  switch (site.chance.Below(4)) {
    case 0: site.Fill(Stripes(wall, 44), print); break;
    case 1: site.Fill(Dots(wall.Inset(6, 0), 44, 5), print.Lighter(0.4)); break;
    case 2: site.Fill(Diamonds(wall.Inset(9, 0), 54, 10), print.Lighter(0.4)); break;
    default: site.Fill(Stripes(wall, 50, 0.3), print); site.Fill(Bands(wall, 50, 0.3), print);
  }
}

void PaintFloor(const Site& site, Rect floor, Color color, Flooring flooring) {
  const double spread = floor.h / 1500;
  const auto inPerspective = [&](Point p) {
    const double near = (p.y - floor.y) / floor.h;
    const double zoom = 1 / (1 - near * spread / (1 + spread));
    return Point{floor.Centre().x + (p.x - floor.Centre().x) * zoom,
                 floor.y + floor.h * near * zoom / (1 + spread)};
  };
  const Site boards = site.Within(Box(floor));
  site.Fill(Box(floor), color);
  if (flooring == Flooring::Tiles) {
    boards.Fill(Checks(floor, 66, 46).Mapped(inPerspective), kCream);
  } else {
    const int count = floor.w / 44;
    for (int i = 0; i < count; ++i) {
      const Rect lane = floor.Cell(i, count);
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
            Vertical(kInk.Faded(0.22), kInk.Faded(0)));
}

Room PaintRoom(const Site& site, Rect frame, double floorDepth, Color wall, Flooring flooring) {
  constexpr double kSideWidth = 30, kPanelHeight = 96;
  const Rect back{frame.x + kSideWidth, frame.y, frame.w - 2 * kSideWidth, frame.h - floorDepth};
  const Rect floor{frame.x, back.Bottom(), frame.w, floorDepth};
  const Color panel = site.chance.Odds(0.5) ? kCream : site.Accent().Lighter(0.25);
  PaintWallpaper(site, back, wall);
  PaintFloor(
      site, floor,
      flooring == Flooring::Tiles ? site.Accent().Lighter(0.5) : site.palette.wood.Lighter(0.36),
      flooring);

  const Rect panelling{back.x, back.Bottom() - kPanelHeight, back.w, kPanelHeight};
  site.Fill(Box(panelling), Lit(panel));
  site.Fill(Stripes(panelling, 30, 0.06), panel.Darker(0.16));
  site.Solid(Box({back.x, panelling.y - 4, back.w, 8}), kCream);
  site.Solid(Box({back.x, back.Bottom() - 13, back.w, 13}), kCream);
  site.Fill(Box({back.x, back.y, back.w, 50}), Vertical(kInk.Faded(0.2), kInk.Faded(0)));

  const double drop = std::min(floorDepth, 90.0);
  for (const Site& side : {site.At(frame.At(0, 0)), site.At(frame.At(1, 0)).Mirrored()}) {
    const auto from = [&](double y, double fall) {
      return Polygon({{0, y + fall}, {kSideWidth, y}, {kSideWidth, back.h}, {0, back.h + drop}});
    };
    side.Fill(from(0, 0), wall.Darker(0.16));
    side.Fill(from(back.h - kPanelHeight, drop * 0.6), panel.Darker(0.2));
    side.Fill(from(back.h - 13, drop - 3), kCream.Darker(0.14));
  }
  return {back, {back.x - 10, floor.y + 40, back.w + 20, floor.h - 50}};
}

void FurnishWall(Scene& scene, Rect wall, const std::vector<Piece>& pieces,
                 const std::vector<Fitting>& fittings, double scale) {
  constexpr double kStandOff = 22, kMinHeight = 72, kMaxHeight = 330, kMinWidth = 130;
  const std::vector<Rect> taken =
      Ground(scene, {wall.x, wall.Bottom() + kStandOff, wall.w, 0}, scale, scale)
          .LineUp(pieces, wall.h + kStandOff - 8);
  size_t turn = 0;
  for (size_t i = 0; i < taken.size(); ++i) {
    Rect bare{taken[i].x, wall.y + 8, taken[i].w, taken[i].y - wall.y - 12};
    // A narrow piece shares its fitting with the next one.
    while (i + 1 < taken.size() &&
           (bare.w < kMinWidth || (i + 2 == taken.size() && taken[i + 1].w < kMinWidth))) {
      bare.w += taken[++i].w;
      bare.h = std::min(bare.h, taken[i].y - wall.y - 12);
    }
    if (bare.h < kMinHeight * scale) continue;
    const int rows = std::ceil(bare.h / kMaxHeight);
    for (int row = rows - 1; row >= 0; --row) {
      const Rect cell = bare.Cell(0, 1, row, rows).Inset(10, 3);
      fittings[turn++ % fittings.size()](Site(scene).At(cell.At(0, 0), scale),
                                         {0, 0, cell.w / scale, cell.h / scale});
    }
  }
}

}  // namespace lookwell::studio
