#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/objects/component.h"
#include "play/spare/world/space.h"

namespace lookwell {

class WorldTransform;

// Looks at the world from the WorldTransform on its object. Screen points are pixels from the top
// left.
class Camera : public Component {
 public:
  // The first one created that is still alive.
  static Handle<Camera> Main();

  WorldTransform& Transform() const;

  // Half the height that an orthographic camera sees.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float size);

  Ray ScreenPointToRay(Vec2 point) const;
  // On the plane through the camera itself.
  Vec3 ScreenToWorldPoint(Vec2 point) const { return ScreenPointToRay(point).origin; }
  Vec2 WorldToScreenPoint(Vec3 point) const;
  float PixelsPerUnitAt(Vec3 point) const;

  bool orthographic = true;
  // From the bottom of the screen to its top, for a camera with perspective.
  float fieldOfViewDegrees = 60;
  // Of length 1, and at right angles.
  Vec3 forward{0, 0, 1};
  Vec3 up{0, 1, 0};

 private:
  void OnCreate() override;

  Vec3 Right() const;

  float orthographicSize = 5;
};

}  // namespace lookwell
