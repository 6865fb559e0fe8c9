#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace lookwell {

class Graphic;

// A graphic with everything that its ancestors decide about it.
struct DisplayItem {
  // Its upright bounds on the screen, as far as no mask cuts them.
  Box VisibleBox() const { return toScreen.Apply(box).Intersection(clip); }
  bool Contains(Vec2 screenPosition) const;
  // Nothing behind it can be seen in that part of the screen.
  bool Hides(const Box& screenArea) const;

  const Graphic* graphic = nullptr;
  Box box;
  Affine toScreen;
  Box clip;
  float alpha = 1;
  bool takesPointers = true;
  int sortingOrder = 0;
};

// Every active graphic from back to front. The list is valid until anything changes.
const std::vector<DisplayItem>& DisplayList();

}  // namespace lookwell
