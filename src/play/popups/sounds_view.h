#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"
#include "engine/objects/component.h"

namespace lookwell {

class Image;
class PushButton;
class Text;

// One on-off switch of the sounds panel.
class SoundsView : public Component {
 public:
  // Each blank of the label becomes a line break.
  void SetState(bool isActive, const std::string& labelOn, const std::string& labelOff);

  Handle<Image> image;
  Handle<PushButton> button;
  Handle<Text> labelHeader;
  // The button's top, which greys while the switch is off.
  Handle<Image> imageFace;
  Sprite spriteOn;
  Sprite spriteOff;
  Color colorOn;
  Color colorOff;

  Event<> Click;

 private:
  void OnCreate() override;
};

}  // namespace lookwell
