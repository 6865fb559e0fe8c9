#pragma once

#include "engine/graphics/sprite.h"
#include "engine/objects/component.h"
#include "engine/tween/tween.h"

namespace lookwell {

class Image;

// The star at the end of a progress bar, which pops when it is lit or put out.
class StarView : public Component {
 public:
  void ChangeToActive();
  void ChangeToUnActive();
  // Without the animation, which a later ChangeToActive still plays.
  void ChangeToActiveForce();

  Handle<Image> star;
  Sprite activeSprite;

 private:
  void OnCreate() override;
  void ChangeTo(const Sprite& sprite);

  Sprite unActiveSprite;
  bool isChangedToActive = false;
  Tween tween;
};

}  // namespace lookwell
