#pragma once

#include "engine/tween/object_tweens.h"
#include "engine/tween/tween.h"

namespace lookwell {

class Graphic;

// Fades of images and texts, from the alpha that they have when the fade begins.
class UIExtensitons {
 public:
  static Tween DOFade(Graphic& graphic, float fade, float duration) {
    return TweenAlpha(graphic, fade, duration);
  }
};

}  // namespace lookwell
