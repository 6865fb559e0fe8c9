/*
 * Places active children by their running index, so inactive ones leave no gap.
 */
#include "engine/widgets/grid_layout.h"

#include <algorithm>

namespace lookwell {

void GridLayout::OnLayout() {
  const Vec2 step = cellSize + spacing;
  int index = 0;
  for (GameObject* child : Object().Children()) {
    if (!child->IsActiveSelf()) continue;
    // Three columns give the factors -1, 0 and 1, two give -0.5 and 0.5.
    const Vec2 offset((index % columns - (columns - 1) / 2.f) * step.x,
                      -padding - index / columns * step.y - cellSize.y / 2);
    child->Rect().Place(Anchor::kTop, offset, cellSize);
    ++index;
  }
  if (!fitsContent) return;
  // Rounds up: 7 children in 3 columns need 3 rows.
  const int rows = (index + columns - 1) / columns;
  Rect().SetSize({Rect().Size().x, 2 * padding + std::max(0.f, rows * step.y - spacing.y)});
}

}  // namespace lookwell
