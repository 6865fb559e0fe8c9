/*
 * Furnishes walls with shelves, windows, pictures and boards that adapt to the rectangle they are
 * given, and hangs strings and lamps from given points. The functions that make a Fitting only
 * capture copies of their things; the drawing, with its random choices, happens at each call of
 * the result. Most divide the space into cells by a preferred pitch, stretch the cells to fill it
 * and pass them to site.Row or site.Put. Backgrounds are drawn before contents, so the order of
 * calls matters.
 */
#include "studio/props/fittings.h"

#include "studio/props/landscape.h"
#include "studio/props/patterns.h"

namespace lookwell::studio {
namespace {

// Also the height that Window keeps for the shelf at its foot.
constexpr double kShelfPitch = 74;

// Rounds down, so that cells are stretched rather than squeezed: 200 / 74 gives 2 rows of 100. The
// minimum of 1 keeps a small space in use and lets callers divide by the result.
int Fitted(double length, double pitch) { return std::max(1, static_cast<int>(length / pitch)); }

// The board lies near the bottom of `space`, and what is above it is left for the things. The
// brackets come before the board, which covers their upper ends.
void DrawShelf(const Site& site, Rect space, const Things& things, Color wood) {
  const Rect board{space.x, space.Bottom() - 14, space.w, 9};
  site.Fill(Box(board.Moved(3, 7), 4), kInk.Faded(0.13));
  for (double across : {0.14, 0.86})
    site.Solid(Box(Rect::Around(board.At(across, 1.3), 8, 14), 3), wood.Darker(0.15));
  site.Solid(Box(board, 3), wood);
  // The extra 1 lets the things overlap the board, so that no gap shows beneath them.
  site.Row(things, {space.x + 3, space.y, space.w - 6, board.y - space.y + 1});
}

void DrawView(const Site& view, Rect glass) {
  const Palette& palette = view.palette;
  view.Fill(Box(glass), Vertical(palette.skyTop.Lighter(0.15), palette.skyLow));
  DrawCloud(view.At(glass.At(view.chance.Between(0.2, 0.8), 0.3), 0.45));
  view.Fill(Rolling(view.chance, {glass.x, glass.At(0, 0.62).y, glass.w, glass.h}, 200, 16),
            palette.leaves.Mixed(palette.skyLow, 0.45));
  view.Fill(Rolling(view.chance, {glass.x, glass.At(0, 0.8).y, glass.w, glass.h}, 260, 12),
            palette.grass);
}

// Gives the points of a parabola, both ends included, so always at least two. The factor 4 * t *
// (1 - t) is 1 in the middle, where the string hangs lower by exactly `sag`, and 0.75 at the
// quarters.
std::vector<Point> Sagging(Point from, Point to, double sag, double pitch) {
  std::vector<Point> points;
  const int count = Fitted(Length(to - from), pitch);
  for (int i = 0; i <= count; ++i) {
    const double t = 1.0 * i / count;
    points.push_back(from + (to - from) * t + Point{0, 4 * sag * t * (1 - t)});
  }
  return points;
}

}  // namespace

Fitting Shelves(const Things& things) {
  return [=](const Site& site, Rect space) {
    const int rows = Fitted(space.h, kShelfPitch);
    // Chosen once, before the loop, so that all the shelves on this wall match.
    const Color wood = site.chance.Odds(0.7) ? site.palette.wood : site.Accent();
    for (int row = 0; row < rows; ++row) DrawShelf(site, space.Cell(0, 1, row, rows), things, wood);
  };
}

Fitting Window(const Things& onSill) {
  return [=](const Site& site, Rect space) {
    // At 135 the shelf at the foot takes 74 units and leaves 61 for the view above it.
    if (space.h < 135) return Shelves(onSill)(site, space);
    const Rect glass{space.x + 20, space.y + 18, space.w - 40, space.h - 36};
    const Shape pane = Box(glass, 6);
    DrawView(site.Within(pane), glass);
    site.Fill(
        Stripes(glass, glass.w, 6 / glass.w).Add(Box({glass.x, glass.At(0, 0.4).y, glass.w, 6})),
        kCream);
    site.Rod(pane, kCream, 9);
    const Color cloth = site.Accent();
    // The right curtain is drawn from the right edge and mirrored, so for both of them x grows
    // towards the middle of the window.
    for (const Site& side : {site.At(space.At(0, 0)), site.At(space.At(1, 0)).Mirrored()}) {
      // Each curtain takes at most 30% of the width, so at least 40% stays open: a space of 200
      // gets two of 60.
      const double w = std::min(70.0, space.w * 0.3), tie = space.h * 0.55, hem = space.h - 20;
      side.Solid(Shape()
                     .Move({4, 8})
                     .Line({w, 8})
                     .Bend({w, tie * 0.7}, {20, tie})
                     .Bend({32, hem * 0.8}, {30, hem})
                     .Line({2, hem})
                     .Close(),
                 cloth);
      // The folds converge on the tie: 0.35 ends at x = 9.3 and 0.68 at 15.2, both under the gold
      // band from 4 to 20.
      for (double fold : {0.35, 0.68})
        side.Stroke(Shape().Move({w * fold, 12}).Bend({w * fold, tie * 0.6}, {18 * fold + 3, tie}),
                    cloth.Darker(0.15), 2);
      side.Rod(Line({{4, tie}, {20, tie}}), kGold, 5);
    }
    // Drawn after the curtains to cover their top edges, which are at the same height of 8.
    site.Rod(Line({space.At(0, 0) + Point{0, 8}, space.At(1, 0) + Point{0, 8}}), site.palette.wood,
             6);
    DrawShelf(site, {space.x + 10, space.Bottom() - kShelfPitch, space.w - 20, kShelfPitch}, onSill,
              kCream);
  };
}

Fitting Pictures(const Things& subjects) {
  return [=](const Site& site, Rect space) {
    const int columns = Fitted(space.w, 92), rows = Fitted(space.h, 96);
    for (int i = 0; i < columns * rows; ++i) {
      const Rect cell = space.Cell(i % columns, columns, i / columns, rows);
      // Sizes vary by chance but stay 16 and 14 units smaller than the cell, so neighbouring
      // frames keep apart.
      const Rect frame =
          Rect::Around(cell.Centre(), std::min(cell.w - 16, site.chance.Between(74, 90)),
                       std::min(cell.h - 14, site.chance.Between(78, 100)));
      const Shape shape = site.chance.Odds(0.3) ? Box(frame, 36) : Box(frame, 2);
      site.Stroke(shape.Moved(3, 4), kInk.Faded(0.15), 9);
      site.Fill(shape, Lit(site.Accent().Lighter(0.72)));
      site.Rod(shape, site.chance.Pick({kGold, site.palette.wood, site.Accent()}), 6);
      // Leaves 10 units on either side of the shorter dimension: a frame of 80 by 90 holds a
      // subject of 60.
      const double size = std::min(frame.w, frame.h) - 20;
      site.Put(subjects, frame.Centre() + Point{0, size * 0.47}, Pose::Hanging, size);
    }
  };
}

Fitting Pegboard(const Things& things) {
  return [=](const Site& site, Rect space) {
    const Color board = site.palette.wood.Lighter(0.55);
    site.Fill(Box(space.Inset(2).Moved(3, 5), 10), kInk.Faded(0.15));
    site.Solid(Box(space.Inset(2), 10), board);
    site.Fill(Dots(space.Inset(12, 8), 22, 1.6), board.Darker(0.25));
    // A height of 200 gives 188 / 62, so 3 rows, which then share the 184 units inside the margin.
    const int rows = Fitted(space.h - 12, 62);
    for (int row = 0; row < rows; ++row)
      site.Row(things, space.Inset(8).Cell(0, 1, row, rows).Inset(0, 3), Pose::Hanging);
  };
}

Fitting Chalkboard(const Things& dishes) {
  return [=](const Site& site, Rect space) {
    const Rect slate = space.Inset(6);
    site.Fill(Box(slate, 8), Lit(0x35524f));
    site.Rod(Box(slate, 8), site.palette.wood, 8);
    const int columns = Fitted(slate.w, 120), rows = Fitted(slate.h - 12, 60);
    for (int i = 0; i < columns * rows; ++i) {
      const Rect entry = slate.Inset(10).Cell(i % columns, columns, i / columns, rows);
      // The dish keeps to the left of its entry, and the writing starts at 62, to its right.
      site.Put(dishes, {entry.x + 28, entry.Centre().y + 23}, Pose::Hanging,
               std::min(52.0, entry.h));
      for (double down : {0.38, 0.66}) {
        std::vector<Point> scrawl;
        const double end = entry.Right() - site.chance.Between(6, 30);
        // In a narrow entry `end` can lie left of the start; the size test still yields two
        // points, enough for a line.
        for (double x = entry.x + 62; x < end || scrawl.size() < 2; x += 5)
          scrawl.push_back({x, entry.At(0, down).y + site.chance.Within(3.5)});
        site.Stroke(Spline(scrawl), down < 0.5 ? kCream : kGold, 1.8);
      }
    }
  };
}

void DrawBunting(const Site& site, Point from, Point to, double sag) {
  const std::vector<Point> string = Sagging(from, to, sag, 38);
  for (size_t i = 0; i + 1 < string.size(); ++i) {
    // Each flag gives up 8% of its stretch of string at both ends, so that neighbours do not
    // touch.
    const Point a = string[i], b = string[i + 1], gap = (b - a) * 0.08;
    // Colours follow the palette in turn rather than by chance; the palette needs at least one
    // accent for the remainder to be defined.
    site.Solid(Polygon({a + gap, b - gap, (a + b) * 0.5 + Point{0, 32}}),
               site.palette.accents[i % site.palette.accents.size()]);
  }
  site.Stroke(Line(string), kCream, 2.5);
}

void DrawFairyLights(const Site& site, Point from, Point to, double sag) {
  const std::vector<Point> string = Sagging(from, to, sag, 34);
  site.Stroke(Line(string), kIron, 1.6);
  // There is a light at every point, the ends included: 340 units at a pitch of 34 make 10
  // stretches and 11 lights.
  for (Point socket : string) {
    const Color light = site.Accent().Lighter(0.45);
    site.Fill(Circle(socket + Point{0, 7}, 17), Glow(light.Faded(0.7)));
    site.Fill(Oval(socket + Point{0, 7}, 4.5, 6), light.Lighter(0.4));
  }
}

void DrawPendantLamp(const Site& site, Point hook, double drop) {
  // The origin moves to the lower end of the cord, so the hook is at -drop.
  const Site lamp = site.At(hook + Point{0, drop});
  lamp.Stroke(Line({{0, -drop}, {0, 0}}), kIron, 2.5);
  lamp.Fill(Circle({0, 30}, 70), Glow(kLamplight.Faded(0.75)));
  lamp.Fill(Circle({0, 25}, 9), kWhite);
  // The shade comes last and reaches down to 24, hiding the upper part of the bulb, which spans 16
  // to 34.
  lamp.Solid(Arch({-26, 0, 52, 24}), site.Accent());
}

}  // namespace lookwell::studio
