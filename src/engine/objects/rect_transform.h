#pragma once

#include "engine/core/geometry.h"

namespace lookwell {

class GameObject;

// Points of a rectangle as fractions of it, for anchors and pivots.
namespace Anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

struct Insets {
  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Where an object lies in its parent, in canvas units with y up. Its size is the span between its
// anchors plus the size delta; its pivot lies at the anchored position from the anchors, and is the
// origin of its local space. World space has its origin in the middle of the screen.
class RectTransform {
 public:
  explicit RectTransform(GameObject& object) : object(object) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  GameObject& Object() const { return object; }

  // A fixed size, with its centre at an offset from one point of the parent.
  RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
  // Fills the parent.
  RectTransform& Stretch(Insets insets = {});
  // The parent's width, along its top or bottom edge.
  RectTransform& DockTop(float height, float offset = 0);
  RectTransform& DockBottom(float height, float offset = 0);

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  Vec2 SizeDelta() const { return sizeDelta; }
  Vec2 Scale() const { return scale; }
  // Degrees, counter-clockwise.
  float Rotation() const { return rotation; }
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetPivot(Vec2 value) { return Set(pivot, value); }
  RectTransform& SetAnchoredPosition(Vec2 value) { return Set(anchoredPosition, value); }
  RectTransform& SetSizeDelta(Vec2 value) { return Set(sizeDelta, value); }
  RectTransform& SetScale(Vec2 value) { return Set(scale, value); }
  RectTransform& SetScale(float value) { return SetScale(Vec2(value)); }
  RectTransform& SetRotation(float degrees);

  Vec2 Size() const { return SizeIn(ParentBox()); }
  RectTransform& SetSize(Vec2 size) { return SetSizeDelta(sizeDelta + size - Size()); }
  // The rectangle in its own local space.
  Box LocalBox() const { return LocalBoxIn(ParentBox()); }

  // The pivot in the parent's local space.
  Vec2 LocalPosition() const { return LocalPositionIn(ParentBox()); }
  RectTransform& SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  RectTransform& SetWorldPosition(Vec2 position);
  Vec2 WorldScale() const;
  float WorldRotation() const;
  Box WorldBox() const { return LocalToWorld().Apply(LocalBox()); }

  Affine LocalToWorld() const;
  Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

  // For walks down the tree, which already know the parent's local box.
  Box LocalBoxIn(const Box& parent) const;
  Affine LocalToParentIn(const Box& parent) const;

 private:
  RectTransform& Set(Vec2& field, Vec2 value);
  Box ParentBox() const;
  Vec2 SizeIn(const Box& parent) const;
  Vec2 LocalPositionIn(const Box& parent) const;

  GameObject& object;
  Vec2 anchorMin = Anchor::kCenter;
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{0};
  Vec2 scale{1};
  float rotation = 0;
};

}  // namespace lookwell
