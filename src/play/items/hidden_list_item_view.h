#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "engine/tween/tween.h"

namespace lookwell {

class Image;

// The card of one entry of the bottom list.
class HiddenListItemView : public Component {
 public:
  lookwell::Image& Image() const { return *image; }

  // Shrinks away.
  Sequence PlayAnimationFound(Action complete = {});
  // Bounces and stays, for an entry that counts copies.
  Sequence PlayBonusAnimationFound(Action complete = {});

  Handle<lookwell::Image> image;
};

}  // namespace lookwell
