#pragma once

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "ui/views/button.h"

namespace lookwell {

struct HiddenItem;
class Image;

// The tap area of one item. Its image is invisible until the item is found, since the picture
// already shows it.
class HiddenItemView : public Button {
 public:
  void Init(const HiddenItem& item);

  void DisableClicks() { SetTakesTaps(false); }
  void SetTakesTaps(bool takesTaps);

  Sequence PlayFoundAnimation(Action complete = {});
  // Shows it as found at once.
  Sequence PlayImageFadeAnimation();

  // In canvas units, on a picture that is not zoomed.
  Vec2 UnzoomedSize() const;

  Handle<Image> image;
  // Stays on a found item, whose image alone looks no different from the picture.
  Handle<GameObject> foundMark;
  Handle<GameObject> foundBurst;

  Event<> Click;

 private:
  void OnClick() override;
};

}  // namespace lookwell
