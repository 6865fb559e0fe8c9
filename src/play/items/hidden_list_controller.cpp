/*
 * Creates a list entry for each added item and later matches found items to entries by id.
 */
#include "play/items/hidden_list_controller.h"

#include "content/level/hidden_item.h"
#include "play/items/hidden_list_item_controller.h"

namespace lookwell {

void HiddenListController::AddItem(const HiddenItem& item) {
  HiddenListItemController& entry = itemPrefab.Instantiate(listView->ItemContainer());
  entry.Init(item);
  items.emplace_back(entry);
}

Sequence HiddenListController::PlayFoundAnimation(const HiddenItem& itemData) {
  const Sequence sequence(*this);
  for (const auto& entry : items) {
    // With two entries of one id, the first find takes the first entry and the second find the
    // next. Without a match, the caller gets an empty sequence.
    if (entry->IsFound() || entry->Data().Id() != itemData.Id()) continue;
    entry->SetFound();
    return sequence.Append(entry->PlayAnimationFound());
  }
  return sequence;
}

}  // namespace lookwell
