#pragma once

#include "content/level/hidden_item.h"
#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "engine/tween/tween.h"

namespace lookwell {

class HiddenListItemView;

// One entry of the bottom list. Its own rectangle is the room that the entry takes in the row.
class HiddenListItemController : public Component {
 public:
  void Init(const HiddenItem& item);

  const HiddenItem& Data() const { return data; }
  bool IsFound() const { return isFound; }
  void SetFound() { isFound = true; }

  // Once the card is gone, its neighbours close the gap.
  Sequence PlayAnimationFound(Action complete = {});

  Handle<HiddenListItemView> view;

 private:
  HiddenItem data;
  bool isFound = false;
};

}  // namespace lookwell
