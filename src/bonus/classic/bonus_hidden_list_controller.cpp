/*
 * Shows a single entry with a falling count in place of a list of different objects. The number
 * itself drops as soon as a copy is found, while the label catches up when the animation ends.
 */
#include "bonus/classic/bonus_hidden_list_controller.h"

#include <fmt/core.h>

#include "bonus/classic/bonus_game_controller.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "play/items/hidden_list_item_view.h"

namespace lookwell {

void BonusHiddenListItemController::Init(const HiddenItem& item, int count) {
  data = item;
  notFoundCount = count;
  view->Image().SetSprite(item.UiSprite());
  ShowCount();
}

// The label is written on completion and reads the count of that moment. With two quick finds from
// 15, the count is already 13 when the first bounce ends, so the label goes from x15 to x13.
Sequence BonusHiddenListItemController::PlayAnimationFound(Action complete) {
  return view->PlayBonusAnimationFound(Guard([this, complete] {
    ShowCount();
    if (complete) complete();
  }));
}

void BonusHiddenListItemController::ShowCount() {
  CountText->SetText(fmt::format("x{}", notFoundCount));
}

void BonusHiddenListController::ClearListView() {
  // The list is emptied before the entries are destroyed, so it never holds a handle to one being
  // torn down.
  for (const auto& entry : std::exchange(items, {})) {
    if (entry) entry->Object().DestroyNow();
  }
}

void BonusHiddenListController::AddItem(const HiddenItem& item) {
  items.push_back(itemPrefab.Instantiate(listView->ItemContainer()));
  items.back()->Init(item, BonusGameController::kCopyCount);
}

// The item is ignored, since all copies share the first entry. With no entry there is nothing to
// count, and an empty sequence is returned.
Sequence BonusHiddenListController::PlayFoundAnimation(const HiddenItem& /*itemData*/) {
  if (items.empty() || !items.front()) return Sequence(*this);
  items.front()->SetFound();
  return items.front()->PlayAnimationFound();
}

}  // namespace lookwell
