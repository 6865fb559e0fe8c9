#pragma once

#include "engine/tween/object_tweens.h"

namespace lookwell {

// Fades a whole group from the alpha that it has.
class CanvasGroupExtensions {
 public:
  static Tween DOFade(CanvasGroup& target, float endValue, float duration) {
    return TweenAlpha(target, endValue, duration);
  }
};

}  // namespace lookwell
