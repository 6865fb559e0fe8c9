/*
 * Looks up a scene's items by key and registers the table that instance() gives out.
 */
#include "play/spare/two_pictures/item_data_controller.h"

#include <algorithm>

#include "engine/core/process_state.h"

namespace lookwell {

Handle<ItemDataController> ItemDataController::instance() {
  return ProcessState<Handle<ItemDataController>>();
}

ItemData ItemDataController::Get(const std::string& key) const {
  // An entry without a key matches nothing, and the first of duplicates wins.
  const auto found = std::ranges::find(items, key, &ItemData::key);
  return found == items.end() ? ItemData() : *found;
}

void ItemDataController::OnCreate() {
  if (!instance()) ProcessState<Handle<ItemDataController>>() = *this;
}

}  // namespace lookwell
