#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

struct Touch;
class WorldTransform;

// Zooms and pans two pictures, one above the other, together. It sits on the main camera's object,
// next to their ScalePictures.
class PinchZoom : public Component {
 public:
  // Where the upper picture rests, and how far below it the lower one is.
  static constexpr float PosUpPicY = 3;

  // The first one created that is still alive; a second one destroys its object.
  static Handle<PinchZoom> instance();

  // Does nothing in the first level.
  void ResetScaleCameraAndPicturesPosition();

  Handle<WorldTransform> PicturesUp;
  Handle<WorldTransform> PicturesDown;
  // Zoom for each pixel that the fingers spread.
  float orthoZoomSpeed = 0.25f;
  float perspectiveZoomSpeed = 0.25f;

 private:
  void OnCreate() override;
  void OnStep() override;

  void Pinch(const Touch& first, const Touch& second);
  void Drag(const Touch& touch);
  // As near to that as the zoom allows.
  void PlacePictures(Vec2 upper);
};

}  // namespace lookwell
