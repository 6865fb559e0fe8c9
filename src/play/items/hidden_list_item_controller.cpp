/*
 * Holds one entry's data and, once its card has vanished, narrows the entry's own rectangle to
 * close the row.
 */
#include "play/items/hidden_list_item_controller.h"

#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "play/items/hidden_list_item_view.h"

namespace lookwell {
namespace {

constexpr float kCloseGapSeconds = 0.2f;

}  // namespace

void HiddenListItemController::Init(const HiddenItem& item) {
  data = item;
  view->Image().SetSprite(item.UiSprite());
}

Sequence HiddenListItemController::PlayAnimationFound(Action complete) {
  const auto removeCard = [this] {
    view->Object().SetActive(false);
    // Only the width goes to 0. This tween is not part of the returned sequence, so `complete`
    // does not wait for it.
    TweenSizeDelta(Object(), {0, Rect().SizeDelta().y}, kCloseGapSeconds);
  };
  return view->PlayAnimationFound(removeCard).AppendCallback(std::move(complete));
}

}  // namespace lookwell
