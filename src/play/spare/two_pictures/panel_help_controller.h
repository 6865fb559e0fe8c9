#pragma once

#include "engine/core/handle.h"
#include "engine/objects/component.h"
#include "play/spare/world/space.h"

namespace lookwell {

class Image;
class WorldTransform;

// Points two markers at the same place of the upper and the lower picture.
class PanelHelpController : public Component {
 public:
  // The first one created that is still alive.
  static Handle<PanelHelpController> instance();

  // At the first place that has not been found.
  void ShowHelp();
  void HideHelp() { MoveMarkers({0, -100, 0}); }
  void ShowHelpToZoom() { MoveMarkers({2.67f, -0.6300006f, 0}); }

  // The found marks of the five places, placed in the world. An enabled one has been found.
  Handle<Image> okUp1, okUp2, okUp3, okUp4, okUp5;
  Handle<Image> okDown1, okDown2, okDown3, okDown4, okDown5;
  Handle<WorldTransform> helpUp;
  Handle<WorldTransform> helpDown;
  // The place last pointed at, from 1.
  int helpInLevel = 0;

 private:
  void OnCreate() override;

  void MoveMarkers(Vec3 position);
};

}  // namespace lookwell
