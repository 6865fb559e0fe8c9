#pragma once

#include "studio/scene/scene.h"

namespace lookwell::studio {

// A place in a scene with coordinates of its own, where one prop is drawn and given its objects.
// A prop stands on its site's origin, so most of it has a negative y. Whatever is added to a site
// covers what was added before.
class Site {
 public:
  // The scene's own coordinates, behind everything.
  explicit Site(Scene& scene) : scene(scene), chance(scene.chance), palette(scene.palette) {}

  // A part of this prop.
  Site At(Point origin, double scale = 1) const;
  // A prop of its own, sorted by where it stands.
  Site Standing(Point foot, double scale = 1) const;
  Site AtDepth(double depth) const;
  // Flat on the ground: what is put on it is sorted like anything else that stands there.
  Site Flat() const { return AtDepth(Scene::kRugDepth); }
  Site Mirrored(bool mirror = true) const;
  Site Within(const Shape& clip) const;
  Rect ToScene(Rect rect) const;

  void Fill(const Shape& shape, const Paint& paint) const { Stroke(shape, paint, 0); }
  void Stroke(const Shape& shape, const Paint& paint, double width) const;
  // Lit from above and edged in its own shade: the look of everything built.
  void Solid(const Shape& shape, Color color) const;
  // A thick line with that look.
  void Rod(const Shape& line, Color color, double width) const;
  // The shadow of a prop on the ground.
  void Shadow(Point centre, double rx, double ry) const;

  // One object, of ordinary size unless `size` is given.
  void Put(const Things& things, Point foot, Pose pose = Pose::Standing, double size = 0) const;
  // Objects side by side along the bottom of `space`, or hung from its top.
  void Row(const Things& things, Rect space, Pose pose = Pose::Standing) const;
  // As many objects as fit, with their feet inside the oval of `surface`.
  void Spread(const Things& things, Rect surface, Pose pose = Pose::Standing) const;

  Color Accent() const { return scene.Accent(); }

  Scene& scene;
  Chance& chance;
  const Palette& palette;

 private:
  Point ToScene(Point point) const;
  void Add(const Object& object) const;

  Point origin;
  double scale = 1;
  bool mirrored = false;
  double depth = Scene::kBackdropDepth;
  std::shared_ptr<const Shape> clip;
};

}  // namespace lookwell::studio
