/*
 * Paints the large outdoor backgrounds, most of them straight onto a Scene in its own coordinates,
 * where y grows downwards. Sky, hills and skyline reach below the horizon on purpose, so ground
 * painted after them hides their lower edges. The stream, the path and the near leaves also report
 * to the scene where they lie, through Occupy and AddPath, so their geometry and those calls must
 * change together. The pond is instead a Piece, drawn around its own origin.
 */
#include "studio/props/landscape.h"

#include "studio/props/patterns.h"

namespace lookwell::studio {

void DrawCloud(const Site& site) {
  Shape cloud = Box({-100, -36, 200, 36}, 18);
  for (double x : {-48, 0, 46}) {
    const double radius = site.chance.Between(24, 34) + (x == 0 ? 12 : 0);
    // Placing the centre at -radius - 6 puts the bottom of every puff at -6, whatever its radius.
    // None can stick out below the flat base.
    cloud.Add(Circle({x + site.chance.Within(8), -radius - 6}, radius));
  }
  site.Fill(cloud, Vertical(kWhite, kWhite.Mixed(site.palette.skyTop, 0.16)));
}

void PaintSky(Scene& scene, double horizon) {
  const Site site(scene);
  const double width = scene.bounds.w;
  site.Fill(Box({0, 0, width, horizon + 60}), Vertical(scene.palette.skyTop, scene.palette.skyLow));
  const Point sun{scene.chance.Between(0.1, 0.9) * width,
                  horizon * scene.chance.Between(0.25, 0.45)};
  // The discs are faint and lie on each other, so the halo grows stronger in three steps towards
  // the sun.
  for (double radius : {120, 92, 68}) site.Fill(Circle(sun, radius), kLamplight.Faded(0.2));
  site.Fill(Circle(sun, 48), Vertical(0xfff3a8, 0xffd84d));
  // Clouds are painted after the sun and may cover it. The step of at least 200 spreads them out
  // and ends the loop.
  for (double x = scene.chance.Between(0, 160); x < width; x += scene.chance.Between(200, 340)) {
    const Point foot{x, horizon * scene.chance.Between(0.3, 0.75)};
    DrawCloud(site.At(foot, scene.chance.Between(0.55, 1.05)));
  }
}

// `radius` belongs to the outermost band. Each next band moves in by exactly its own width, so
// they touch without gaps: 300, 287, 274 and so on.
void PaintRainbow(Scene& scene, Point centre, double radius) {
  constexpr double kBandWidth = 13;
  for (Color color : {0xf2635f, 0xffa64d, 0xffe066, 0x7ccb72, 0x58a6ef, 0x9d7be0}) {
    Site(scene).Stroke(Shape().Arc(centre, radius, radius, kPi, 2 * kPi), color.Faded(0.7),
                       kBandWidth);
    radius -= kBandWidth;
  }
}

void PaintHills(Scene& scene, double horizon, double height) {
  const Site site(scene);
  const Palette& palette = scene.palette;
  const double width = scene.bounds.w;
  // The far hills are mixed strongly with the sky colour, which makes them look distant.
  site.Fill(Rolling(scene.chance, {0, horizon - height, width, height + 60}, 520, height * 0.4),
            Vertical(palette.leaves.Mixed(palette.skyTop, 0.6).Lighter(0.3), palette.skyLow));
  const Color near = palette.grass.Mixed(palette.skyLow, 0.3);
  site.Fill(
      Rolling(scene.chance, {0, horizon - height * 0.5, width, height + 60}, 760, height * 0.25),
      Vertical(near, near.Darker(0.1)));
  for (double x = 0; x < width; x += scene.chance.Between(16, 110)) {
    // The feet stay within the lowest quarter of the height above the horizon, while the near
    // hills start from half the height.
    const Point foot{x, horizon - height * scene.chance.Between(0, 0.25)};
    const double size = scene.chance.Between(10, 17);
    site.Stroke(Line({foot, foot - Point{0, size}}), palette.wood.Mixed(near, 0.4), 3);
    // The crown spans 0.5 to 2.7 times `size` above the foot and so overlaps the upper half of the
    // trunk.
    site.Fill(Oval(foot - Point{0, size * 1.6}, size * 0.85, size * 1.1),
              Lit(palette.leaves.Mixed(palette.skyLow, 0.25)));
  }
}

void PaintSkyline(Scene& scene, double horizon, double height) {
  const Site site(scene);
  // The hazier row comes first and is the taller one, so it shows above the nearer row. With a
  // height of 200, far towers reach up to 214 and near ones up to 160.
  for (double haze : {0.62, 0.35}) {
    for (double x = -20; x < scene.bounds.w;) {
      const double w = scene.chance.Between(50, 96),
                   h = height * scene.chance.Between(0.45, 1) * (0.45 + haze);
      const Color color = scene.Accent().Mixed(0x7f96d0, 0.6).Mixed(scene.palette.skyLow, haze);
      const Rect tower{x, horizon - h, w, h + 40};
      site.Fill(scene.chance.Odds(0.2) ? Arch(tower) : Box(tower, 3), color);
      // The windows stop at the horizon, although the tower itself goes 40 deeper.
      site.Fill(Checks({x + 9, tower.y + 24, w - 18, h - 24}, 9, 12), color.Lighter(0.4));
      // Neighbours may overlap by 6 or stand up to 30 apart. The step is at least 44, so the loop
      // ends.
      x += w + scene.chance.Between(-6, 30);
    }
  }
}

void PaintLawn(Scene& scene, Rect area) {
  const Site site(scene);
  Chance& chance = scene.chance;
  const Color grass = scene.palette.grass;
  // Bands start every 210 but are up to 260 tall, so each wavy upper edge falls on the band before
  // it and leaves no gap. The last is cut to the lawn's bottom.
  for (double y = area.y; y < area.Bottom(); y += 210) {
    const Color band =
        grass.Lighter(0.2).Mixed(grass.Mixed(scene.palette.leaves, 0.25), (y - area.y) / area.h);
    // The first band gets a much flatter edge, so the lawn starts almost level.
    site.Fill(Rolling(chance, {area.x, y, area.w, std::min(260.0, area.Bottom() - y)}, 700,
                      y == area.y ? 8 : 26),
              Vertical(band.Lighter(0.08), band.Darker(0.04)));
  }
  // The count follows the area and is rounded down: 1600 by 900 gives 13 patches, and a lawn under
  // 110000 gets none.
  for (int n = area.w * area.h / 110000; n > 0; --n) {
    const Rect patch = Rect::Around(area.At(chance.Between(0, 1), chance.Between(0.12, 1)),
                                    chance.Between(170, 300), chance.Between(70, 110));
    site.Fill(Blob(chance, patch, 0.08), scene.palette.leaves.Faded(0.16));
    site.Fill(Speckles(chance, patch.Inset(patch.w * 0.2, patch.h * 0.2), 19, 4.2),
              scene.Accent().Lighter(0.45));
  }
  // Tufts and flowers are gathered into three shapes and filled once each, with the hearts last so
  // that they lie on the petals.
  Shape tufts, petals, hearts;
  for (int n = area.w * area.h / 4200; n > 0; --n) {
    const Point at = area.At(chance.Between(0, 1), 0) + Point{0, chance.Between(24, area.h)};
    // Three in four are grass tufts; each fourth is a flower.
    if (n % 4) {
      for (double lean : {-6, 0, 6})
        tufts.Add(Leaf(at + Point{lean / 3, 0}, at + Point{lean, std::abs(lean) / 2 - 13}, 3));
    } else {
      petals.Add(Star(at, 6, 3.2, 6));
      hearts.Add(Circle(at, 2));
    }
  }
  site.Fill(tufts, scene.palette.leaves.Faded(0.5));
  site.Fill(petals, kWhite.Faded(0.85));
  site.Fill(hearts, kGold);
}

void PaintPath(Scene& scene, double top) {
  constexpr int kBends = 4;
  const Site site(scene);
  std::vector<Point> left, right;
  const double side = scene.chance.Odds(0.5) ? 1 : -1;
  for (int i = 0; i <= kBends; ++i) {
    // Odd and even points swing to opposite sides of the middle, and `side` decides which way the
    // path starts.
    const double x =
        scene.bounds.w * (0.5 + (i % 2 ? side : -side) * scene.chance.Between(0.02, 0.12));
    // The power packs the points closer at the far end, and `half` grows from 36 to 92, so the
    // path widens towards the viewer. It ends 40 below the scene to hide its edge.
    const double y = std::lerp(top, scene.bounds.h + 40, std::pow(1.0 * i / kBends, 1.2)),
                 half = 36 + 14 * i;
    left.push_back({x - half, y});
    // Inserting at the front makes `right` run from near to far, so the outline goes down one side
    // and up the other. Hence left[i] faces right[kBends - i].
    right.insert(right.begin(), {x + half, y});
  }
  for (int i = 0; i < kBends; ++i) {
    const Point from = (left[i] + right[kBends - i]) * 0.5,
                to = (left[i + 1] + right[kBends - i - 1]) * 0.5;
    // Lays overlapping or close rectangles along the middle of the path for the scene. The end
    // point is left out because the next stretch starts there.
    for (double t = 0; t < 1; t += 0.2) scene.AddPath(Rect::Around(from + (to - from) * t, 50, 30));
  }
  Shape path = Spline(left).Line(right.front());
  const Shape back = Spline(right);
  // Starts at 1 because the outline has already reached the first point of `back` through the Line
  // above.
  for (size_t i = 1; i < back.Segments().size(); ++i) {
    const Shape::Segment& segment = back.Segments()[i];
    path.Curve(segment.control1, segment.control2, segment.to);
  }
  site.Stroke(path.Close(), 0xd9bd85, 8);
  // The fill covers the inner half of the stroke and leaves a border of 4.
  site.Fill(path, 0xf3dfae);
  site.Within(path).Fill(
      Speckles(scene.chance, {0, top, scene.bounds.w, scene.bounds.h - top}, 38, 5), 0xe0c690);
}

void StageStream(Scene& scene, double y) {
  const Site site(scene);
  Chance& chance = scene.chance;
  const double width = scene.bounds.w, phase = chance.Between(0, 2 * kPi),
               slope = chance.Within(0.14);
  // The middle of the stream at `x`: a slope that turns about the centre of the scene, plus a wave
  // of 36 up and down. Water, bridge and animals all use it and so stay together.
  const auto at = [&](double x) {
    return Point{x, y + slope * (x - width / 2) + 36 * std::sin(phase + x / 190)};
  };
  std::vector<Point> course;
  // The course starts and ends outside the scene, which keeps the ends of the strokes out of
  // sight.
  for (double x = -80; x < width + 120; x += 60) course.push_back(at(x));
  site.Stroke(Spline(course), 0xe6d3a0, 122);
  site.Stroke(Spline(course), kWater.Darker(0.14), 102);
  // Moved 5 down, the lighter water leaves 11 of dark edge along the far bank and 1 along the near
  // one.
  site.Stroke(Spline(course).Moved(0, 5), kWater.Lighter(0.15), 90);
  for (Point point : course) {
    // The points are 60 apart, so these rectangles join up and cover the stream from end to end.
    scene.Occupy(Rect::Around(point, 60, 104));
    const Point ripple = point + Point{0, chance.Within(30)};
    site.Stroke(Line({ripple, ripple + Point{chance.Between(10, 30), 0}}), kWhite.Faded(0.45), 2.5);
    if (chance.Odds(0.5))
      site.Solid(Oval(point + Point{0, chance.Pick({-56.0, 58.0})}, chance.Between(10, 17), 8),
                 kStone);
  }

  const double crossing = width * chance.Between(0.25, 0.75);
  const Site bridge = site.At(at(crossing));
  const Rect deck{-52, -76, 104, 152};
  bridge.Fill(Box(deck.Moved(9, 4)), kInk.Faded(0.2));
  bridge.Solid(Box(deck, 4), scene.palette.wood.Lighter(0.3));
  bridge.Fill(Bands(deck, 17, 0.1), scene.palette.wood.Darker(0.15));
  for (double x : {-52, 52}) {
    for (double post : {-70, 0, 72})
      bridge.Rod(Line({{x, post}, {x, post - 26}}), scene.palette.wood, 9);
    // The handrail runs from -96 to 46, which are the tops of the first and last posts. Move them
    // together.
    bridge.Rod(Shape().Move({x, -96}).Bend({x * 1.25, -34}, {x, 46}),
               scene.palette.wood.Lighter(0.15), 6);
  }
  scene.Occupy(bridge.ToScene(deck));
  // The negative inset makes the path 90 longer than the deck at both ends, so it reaches the
  // land.
  scene.AddPath(bridge.ToScene(deck.Inset(0, -90)));
  for (double x = 50; x < width - 40; x += chance.Between(95, 150)) {
    // Keeps the animals away from the bridge, whose deck reaches 52 to either side.
    if (std::abs(x - crossing) > 105)
      site.Standing(at(x) + Point{0, chance.Between(14, 34)})
          .Put(kPondLife + U"🐸🦫🦩🛶", {}, Pose::Floating);
  }
}

void PaintNearLeaves(Scene& scene) {
  // Twice the scene height is deeper than any point inside the bounds.
  const Site front = Site(scene).AtDepth(2 * scene.bounds.h);
  for (const Site& corner :
       {front.At(scene.bounds.At(0, 1)), front.At(scene.bounds.At(1, 1)).Mirrored()}) {
    // The angles go from almost upright to almost level and close in on the middle, so the leaf at
    // -0.8 lies on top.
    for (double angle : {-1.45, -0.12, -1.1, -0.45, -0.8}) {
      // The root is outside the corner, so the leaf bases stay out of view.
      const Point root{-14, 14}, tip = root + Polar(angle, scene.chance.Between(125, 175));
      const Color green = scene.palette.leaves.Darker(scene.chance.Between(0.05, 0.3));
      corner.Solid(Leaf(root, tip, 46), green);
      corner.Stroke(Line({root, root + (tip - root) * 0.85}), green.Lighter(0.3), 2);
    }
    scene.Occupy(corner.ToScene(Rect{0, -110, 110, 120}));
  }
}

void PaintFence(Scene& scene, double foot, Color color) {
  const Site site(scene);
  Shape pickets;
  for (double x = 4; x < scene.bounds.w; x += 26) {
    pickets.Add(Polygon(
        {{x, foot}, {x, foot - 50}, {x + 8, foot - 60}, {x + 16, foot - 50}, {x + 16, foot}}));
  }
  site.Fill(Box({0, foot - 3, scene.bounds.w, 12}), kInk.Faded(0.1));
  // The rails are painted before the pickets and show only in the gaps of 10 between them.
  site.Solid(Bands({0, foot - 52, scene.bounds.w, 48}, 24, 0.3), color.Darker(0.12));
  site.Solid(pickets, color);
}

Piece Pond(double width) {
  const double depth = width * 0.5;
  return {width, depth,
          [=](const Site& site) {
            const Site flat = site.Flat();
            // Leaves 12 free at the sides and top and 8 below, about the room that the outer half
            // of the bank needs.
            const Rect area = Rect::Standing({0, -8}, width - 24, depth - 20);
            const Shape water = Blob(site.chance, area, 0.035);
            flat.Stroke(water, 0xe6d3a0, 20);
            flat.Fill(water, Vertical(kWater.Darker(0.12), kWater.Lighter(0.35)));
            flat.Fill(Speckles(site.chance, area.Inset(width * 0.2, depth * 0.25), 50, 5),
                      kWhite.Faded(0.35));
            // Walks once round the rim in uneven steps, placing the stones slightly outside the
            // edge.
            for (double angle = 0; angle < 2 * kPi; angle += site.chance.Between(0.2, 0.8)) {
              const Point rim = area.At(0.5 + 0.52 * std::cos(angle), 0.5 + 0.52 * std::sin(angle));
              flat.Solid(Oval(rim, site.chance.Between(11, 18), 9), kStone);
              // With y growing downwards, angles below kPi are the near half. It gets stones only,
              // so the reeds stand on the far side and do not hide the water.
              if (angle < kPi) continue;
              for (double lean : {-9, 1, 10})
                flat.Fill(Leaf(rim + Point{18, 2}, rim + Point{18 + lean, std::abs(lean) - 44}, 6),
                          site.palette.leaves);
            }
            flat.Spread(kPondLife, area.Inset(width * 0.17, depth * 0.22).Moved(0, 18),
                        Pose::Floating);
          },
          kFlat};
}

}  // namespace lookwell::studio
