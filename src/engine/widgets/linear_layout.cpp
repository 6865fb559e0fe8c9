/*
 * Measures the active children along one axis, optionally resizes its own object to that length,
 * then places them one after another.
 */
#include "engine/widgets/linear_layout.h"

namespace lookwell {

void LinearLayout::OnLayout() {
  const bool isRow = direction == Direction::Row;
  const int axis = isRow ? 0 : 1;
  auto children = Object().Children();
  std::erase_if(children, [](const GameObject* child) { return !child->IsActiveSelf(); });

  // The loop adds a spacing after every child, one too many: three of 100 with spacing 10 make
  // 320.
  float length = 2 * padding - (children.empty() ? 0 : spacing);
  for (const GameObject* child : children) length += child->Rect().Size()[axis] + spacing;
  if (fitsContent) {
    Vec2 size = Rect().Size();
    size[axis] = length;
    Rect().SetSize(size);
  }

  // Read after the resize above, which leaves no room to spare.
  const Box box = Rect().LocalBox();
  float offset = padding + (box.Size()[axis] - length) * alignment;
  for (GameObject* child : children) {
    RectTransform& rect = child->Rect();
    const Vec2 size = rect.Size();
    const float middle = offset + size[axis] / 2;
    const Vec2 center =
        isRow ? Vec2(box.min.x + middle, box.Center().y) : Vec2(box.Center().x, box.max.y - middle);
    // Turns the centre into the pivot's position; a centred pivot adds nothing.
    rect.SetLocalPosition(center + (rect.Pivot() - 0.5f) * size);
    offset += size[axis] + spacing;
  }
}

}  // namespace lookwell
