/*
 * Joins one item's data to a view that it creates in the given container, and passes the view's
 * taps on with itself as the argument. Finding the item closes that path at both ends: the view
 * stops taking taps and the subscribers are dropped.
 */
#include "play/items/hidden_item_controller.h"

#include "play/items/hidden_item_view.h"

namespace lookwell {

HiddenItemController::HiddenItemController(HiddenItem item,
                                           const Template<HiddenItemView>& viewTemplate,
                                           GameObject& container)
    : itemData(std::move(item)), itemView(viewTemplate.Instantiate(container)) {
  itemView->Init(itemData);
  itemView->Click.Subscribe(*this, [this] { Click.Raise(*this); });
}

void HiddenItemController::SetFound() {
  isFound = true;
  itemView->DisableClicks();
  Click.Clear();
}

Sequence HiddenItemController::PlayFoundAnimation(Action complete) {
  return itemView->PlayFoundAnimation(std::move(complete));
}

Sequence HiddenItemController::PlayImageFadeAnimation() {
  return itemView->PlayImageFadeAnimation();
}

}  // namespace lookwell
