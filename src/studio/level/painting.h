#pragma once

#include <functional>

#include "studio/scene/scene.h"

namespace lookwell::studio {

// An object as the finished picture shows it.
struct Cutout {
  Object object;
  // In pixels of the picture. The sprite has this size.
  Rect tapArea;
  // Without the parts that something covers.
  Image sprite;
  // The side of a square as large as its visible part, in the scene's units.
  double bulk = 0;
  double visibleShare = 0;
  // The share of it that differs clearly from what is behind it and around it.
  double distinctShare = 0;
};

struct Painting {
  Image picture;
  std::vector<Cutout> cutouts;
};

// Paints the scene and cuts out those wanted objects whose tap area, of at least `minTapPixels` a
// side, lies inside the picture.
Painting PaintScene(const Scene& scene, EmojiFont& font, double pixelsPerUnit, int minTapPixels,
                    const std::function<bool(const Object&)>& wanted);

}  // namespace lookwell::studio
