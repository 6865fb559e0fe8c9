/*
 * Works out sizes, positions and transforms from anchors, pivot and offsets at each call. No
 * result is stored, so a change to an ancestor shows at once, and world queries climb to the root.
 * Setters go through SetVisibleValue, which marks the object changed only when the value differs.
 */
#include "engine/objects/rect_transform.h"

#include "engine/objects/game_object.h"

namespace lookwell {

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
  SetAnchors(anchor, anchor).SetPivot(Anchor::kCenter);
  return SetAnchoredPosition(offset).SetSizeDelta(size);
}

RectTransform& RectTransform::Stretch(Insets insets) {
  const Vec2 low(insets.left, insets.bottom);
  const Vec2 high(insets.right, insets.top);
  SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight).SetPivot(Anchor::kCenter);
  // Insets of 10 left and 30 right in a parent 100 wide give a size delta of -40 and a position of
  // -10: 60 wide, from 10 to 70.
  return SetAnchoredPosition((low - high) / 2.f).SetSizeDelta(-low - high);
}

RectTransform& RectTransform::DockTop(float height, float offset) {
  // Place puts both anchors on one point; spreading them afterwards turns the zero width into the
  // parent's. Height 40 and offset 10 put the centre 30 below the top edge.
  return Place(Anchor::kTop, {0, -offset - height / 2}, {0, height})
      .SetAnchors(Anchor::kTopLeft, Anchor::kTopRight);
}

RectTransform& RectTransform::DockBottom(float height, float offset) {
  return Place(Anchor::kBottom, {0, offset + height / 2}, {0, height})
      .SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight);
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  return Set(anchorMin, min).Set(anchorMax, max);
}

RectTransform& RectTransform::SetRotation(float degrees) {
  object.SetVisibleValue(rotation, degrees);
  return *this;
}

RectTransform& RectTransform::SetLocalPosition(Vec2 position) {
  // The bracket is the anchor point in the parent's space, which the anchored position is measured
  // from.
  return SetAnchoredPosition(position - (LocalPosition() - anchoredPosition));
}

RectTransform& RectTransform::SetWorldPosition(Vec2 position) {
  const GameObject* parent = object.Parent();
  return SetLocalPosition(parent ? parent->Rect().ToLocal(position) : position);
}

Vec2 RectTransform::WorldScale() const {
  return object.Parent() ? object.Parent()->Rect().WorldScale() * scale : scale;
}

float RectTransform::WorldRotation() const {
  return object.Parent() ? object.Parent()->Rect().WorldRotation() + rotation : rotation;
}

Affine RectTransform::LocalToWorld() const {
  const Affine toParent = LocalToParentIn(ParentBox());
  return object.Parent() ? object.Parent()->Rect().LocalToWorld() * toParent : toParent;
}

Box RectTransform::LocalBoxIn(const Box& parent) const {
  const Vec2 size = SizeIn(parent);
  // The pivot is the origin: a width of 80 with pivot 0.25 runs from -20 to 60.
  return {-size * pivot, size * (1.f - pivot)};
}

Affine RectTransform::LocalToParentIn(const Box& parent) const {
  return Affine::From(LocalPositionIn(parent), rotation, scale);
}

RectTransform& RectTransform::Set(Vec2& field, Vec2 value) {
  object.SetVisibleValue(field, value);
  return *this;
}

Box RectTransform::ParentBox() const {
  return object.Parent() ? object.Parent()->Rect().LocalBox() : Box{};
}

Vec2 RectTransform::SizeIn(const Box& parent) const {
  // Anchors at 0 and 1 in a parent 200 wide, with a delta of -40, give 160. When the anchors
  // coincide, the delta is the size.
  return parent.Size() * (anchorMax - anchorMin) + sizeDelta;
}

Vec2 RectTransform::LocalPositionIn(const Box& parent) const {
  // The pivot also picks the point between the anchors. With anchors at 0 and 1, pivot 0.25 and a
  // parent from -100 to 100, it is -50.
  const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return parent.min + parent.Size() * anchor + anchoredPosition;
}

}  // namespace lookwell
