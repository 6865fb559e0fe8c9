/*
 * Fills its bounds around the hole's world box, brought into local space, or around an empty box
 * without an active hole.
 */
#include "engine/widgets/cutout_image.h"

#include "engine/graphics/painter.h"

namespace lookwell {

void CutoutImage::Draw(Painter& painter) const {
  const bool hasHole = hole && hole->IsActive();
  const Box cut = hasHole ? Rect().LocalToWorld().Inverse().Apply(hole->Rect().WorldBox()) : Box{};
  painter.FillAroundHole(painter.Bounds(), cut, color);
}

}  // namespace lookwell
