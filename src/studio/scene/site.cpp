/*
 * Turns drawing in a prop's own coordinates into marks and objects of the scene. Moving, mirroring
 * or clipping a site returns a changed copy, so a part cannot disturb the site it came from,
 * though all copies add to the same scene. Objects are chosen in scene units, after the space for
 * them has been mapped.
 */
#include "studio/scene/site.h"

namespace lookwell::studio {
namespace {

constexpr double kEdgeWidth = 1.5;
constexpr double kEdgeShade = 0.3;

}  // namespace

Site Site::At(Point partOrigin, double partScale) const {
  Site part = *this;
  part.origin = ToScene(partOrigin);
  part.scale *= partScale;
  return part;
}

Site Site::Standing(Point foot, double propScale) const {
  // The depth is the foot's y in the scene, so props lower in the picture cover those farther up.
  return At(foot, propScale).AtDepth(ToScene(foot).y);
}

Site Site::AtDepth(double newDepth) const {
  Site moved = *this;
  moved.depth = newDepth;
  return moved;
}

Site Site::Mirrored(bool mirror) const {
  Site turned = *this;
  turned.mirrored ^= mirror;
  return turned;
}

Site Site::Within(const Shape& shape) const {
  Site clipped = *this;
  // The clip is kept in scene coordinates, so moving or mirroring the copy afterwards leaves it in
  // place. A second call replaces the first clip.
  clipped.clip = std::make_shared<Shape>(shape.Mapped([&](Point p) { return ToScene(p); }));
  return clipped;
}

Point Site::ToScene(Point point) const {
  // With origin (100, 200), scale 2 and mirroring, the point (10, -5) lands on (80, 190).
  return origin + Point{mirrored ? -point.x : point.x, point.y} * scale;
}

Rect Site::ToScene(Rect rect) const {
  // Goes by the centre, because mirroring would turn the left corner into the right one.
  return Rect::Around(ToScene(rect.Centre()), rect.w * scale, rect.h * scale);
}

void Site::Stroke(const Shape& shape, const Paint& paint, double width) const {
  scene.Add(
      Mark{shape.Mapped([&](Point p) { return ToScene(p); }), paint, width * scale, clip, {depth}});
}

void Site::Solid(const Shape& shape, Color color) const {
  // The fill covers the inner half of the edge, and the seams between parts of the shape.
  Stroke(shape, color.Darker(kEdgeShade), 2 * kEdgeWidth);
  Fill(shape, Lit(color));
}

void Site::Rod(const Shape& line, Color color, double width) const {
  Stroke(line, color.Darker(kEdgeShade), width + 2 * kEdgeWidth);
  Stroke(line, color, width);
}

void Site::Shadow(Point centre, double rx, double ry) const {
  // What stands on another prop leaves the shadow to that one.
  if (depth > 0 && origin.y < depth - 15) return;
  const Site ground = AtDepth(Scene::kShadowDepth);
  ground.Fill(Oval(centre, rx + 7, ry + 4), kInk.Faded(0.07));
  ground.Fill(Oval(centre, rx, ry), kInk.Faded(0.12));
}

void Site::Add(const Object& object) const {
  // Objects on a rug are ordered by their own feet. Others share the depth of their prop, so parts
  // of it drawn later cover them.
  scene.Add(object, depth == Scene::kRugDepth ? object.box.Bottom() : depth);
}

void Site::Put(const Things& things, Point foot, Pose pose, double size) const {
  // A given size is the cap, and asking for 1.3 times as much lets somewhat smaller kinds reach it
  // too.
  Add(scene.Offer(things, ToScene(foot), (size ? size * 1.3 : kObjectSize) * scale,
                  (size ? size : kObjectSize * 1.2) * scale, pose));
}

void Site::Row(const Things& things, Rect space, Pose pose) const {
  constexpr double kMinGap = 3, kSqueeze = 0.72;
  const Rect area = ToScene(space);
  const double size = std::min(kObjectSize * scale, area.h);
  const size_t first = scene.objects.size();
  double x = area.x;
  while (area.Right() - x >= size * kSqueeze) {
    Object object = scene.Offer(things, {x + size / 2, area.Bottom()}, size,
                                std::min(area.h, area.Right() - x), pose);
    object.box.x = x;
    if (pose == Pose::Hanging) object.box.y = area.y;
    Add(object);
    x = object.box.Right() + kMinGap;
  }
  const size_t count = scene.objects.size() - first;
  // Takes back the gap after the last object. A spare of 30 over three objects shifts them by 5,
  // 15 and 25, which leaves half a share at each end.
  const double spare = area.Right() - x + kMinGap;
  for (size_t i = 0; i < count; ++i) scene.objects[first + i].box.x += spare * (i + 0.5) / count;
}

void Site::Spread(const Things& things, Rect surface, Pose pose) const {
  constexpr int kTries = 80;
  const Rect area = ToScene(surface);
  const double size = kObjectSize * scale;
  std::vector<Point> feet;
  for (int i = 0; i < kTries; ++i) {
    // An exponent of 0.5 would spread the feet evenly over the ellipse, while 0.3 favours its rim.
    const Point offset =
        Polar(chance.Between(0, 2 * kPi), 0.5 * std::pow(chance.Between(0, 1), 0.3));
    const Point foot = area.At(0.5 + offset.x, 0.5 + offset.y);
    const auto crowds = [&](Point other) {
      return Length({foot.x - other.x, (foot.y - other.y) * 1.12}) < size * 0.96;
    };
    if (std::ranges::none_of(feet, crowds)) feet.push_back(foot);
  }
  // Far to near, so that at equal depth the nearer objects are added later and cover those behind.
  std::ranges::sort(feet, {}, &Point::y);
  for (Point foot : feet) Add(scene.Offer(things, foot, size, size * 1.15, pose));
}

}  // namespace lookwell::studio
