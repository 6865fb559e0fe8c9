#pragma once

#include "engine/objects/component.h"
#include "play/spare/world/space.h"

namespace lookwell {

// Places its object in the world that the main camera looks at, instead of on the canvas. The
// object's rectangle is then in world units, and shows where the camera sees it.
class WorldTransform : public Component {
 public:
  explicit WorldTransform(Vec3 localPosition = Vec3(0)) : localPosition(localPosition) {}

  // Within the nearest ancestor that is placed in the world too.
  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 value);
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value);

  Vec3 Position() const;
  void SetPosition(Vec3 value);
  Vec3 Scale() const;

 private:
  void OnLayout() override;

  const WorldTransform* Parent() const;

  Vec3 localPosition;
  Vec3 localScale{1};
};

}  // namespace lookwell
