#pragma once

#include "content/level/hidden_item.h"
#include "engine/core/event.h"
#include "engine/objects/template.h"
#include "engine/tween/tween.h"

namespace lookwell {

class HiddenItemView;

// One hidden item of the level being played, and its view on the picture.
class HiddenItemController : public Lifetime {
 public:
  HiddenItemController(HiddenItem item, const Template<HiddenItemView>& viewTemplate,
                       GameObject& container);

  HiddenItemView& ItemView() const { return *itemView; }
  const HiddenItem& ItemData() const { return itemData; }
  bool IsFound() const { return isFound; }

  // It takes no more taps, and Click loses its subscribers.
  void SetFound();

  Sequence PlayFoundAnimation(Action complete = {});
  Sequence PlayImageFadeAnimation();

  Event<HiddenItemController&> Click;

 private:
  HiddenItem itemData;
  Handle<HiddenItemView> itemView;
  bool isFound = false;
};

}  // namespace lookwell
