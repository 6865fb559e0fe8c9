/*
 * Scales the shape by the smaller parent-to-shape ratio to fit or the larger to cover, and centres
 * it.
 */
#include "engine/widgets/aspect_fitter.h"

#include <algorithm>

namespace lookwell {

void AspectFitter::OnLayout() {
  const Vec2 ratio = Object().Parent()->Rect().Size() / shape;
  const float scale = mode == Mode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  Rect().SetAnchors(Anchor::kCenter, Anchor::kCenter).SetSizeDelta(shape * scale);
}

}  // namespace lookwell
