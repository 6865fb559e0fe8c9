/*
 * Keeps a position and scale relative to the nearest placed ancestor, and at layout projects them
 * through the main camera onto the canvas rectangle. World values are worked out on each call by
 * walking up the parents, so a moved parent carries its children along without any update.
 */
#include "play/spare/world/world_transform.h"

#include "engine/graphics/screen.h"
#include "engine/objects/game_object.h"
#include "play/spare/world/camera.h"

namespace lookwell {

void WorldTransform::SetLocalPosition(Vec3 value) {
  Object().SetVisibleValue(localPosition, value);
}

void WorldTransform::SetLocalScale(Vec3 value) { Object().SetVisibleValue(localScale, value); }

Vec3 WorldTransform::Position() const {
  const WorldTransform* parent = Parent();
  // The parent's scale stretches the offset too: a parent at 10 with scale 2 puts a local 3 at 16.
  return parent ? parent->Position() + parent->Scale() * localPosition : localPosition;
}

void WorldTransform::SetPosition(Vec3 value) {
  const WorldTransform* parent = Parent();
  // Undoes the sum in Position, so no axis of the parent's scale may be 0.
  SetLocalPosition(parent ? (value - parent->Position()) / parent->Scale() : value);
}

Vec3 WorldTransform::Scale() const {
  const WorldTransform* parent = Parent();
  return parent ? parent->Scale() * localScale : localScale;
}

void WorldTransform::OnLayout() {
  const Handle<Camera> camera = Camera::Main();
  // The camera's own object is not projected through itself.
  if (!camera || Object().Get<Camera>()) return;
  const float canvasUnits = camera->PixelsPerUnitAt(Position()) / Screen::PixelsPerUnit();
  Rect().SetWorldPosition(Screen::ToWorld(camera->WorldToScreenPoint(Position())));
  // The parent rectangle's scale is divided out because Scale already holds that of the placed
  // ancestors.
  Rect().SetScale(Vec2(Scale()) * canvasUnits / Object().Parent()->Rect().WorldScale());
}

const WorldTransform* WorldTransform::Parent() const {
  return Object().Parent()->GetInParents<WorldTransform>();
}

}  // namespace lookwell
