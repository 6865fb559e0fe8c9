/*
 * Anchors and stretches rectangles within their parents, and measures them in world space.
 */
#include "foundation/spare/layout_rect_extensions.h"

namespace lookwell {

void LayoutRectExtensions::StretchToParentSize(RectTransform& rect) {
  rect.Stretch().SetScale(1).Object().UpdateLayout();
}

void LayoutRectExtensions::SetAndStretchToParentSize(RectTransform& rect, RectTransform& parent) {
  rect.Stretch().SetSizeDelta(parent.Size());
  rect.Object().SetParent(parent.Object(), false);
  rect.SetScale(1).Object().UpdateLayout();
}

void LayoutRectExtensions::SetTopAnchor(RectTransform& rect) {
  // Read before the anchors change; once both sit at one point, the size delta alone gives the
  // size.
  const Vec2 size = rect.Size();
  rect.SetAnchors(Anchor::kTopLeft, Anchor::kTopLeft).SetPivot(Anchor::kTopLeft).SetSizeDelta(size);
}

Box LayoutRectExtensions::GetWorldRect(const RectTransform& rect) {
  const Vec2 corner = rect.ToWorld(rect.LocalBox().min);
  // A 100 by 50 rectangle at world scale 2 gives a 200 by 100 box.
  return {corner, corner + rect.Size() * rect.WorldScale()};
}

}  // namespace lookwell
