#pragma once

#include <vector>

#include "engine/objects/template.h"
#include "engine/tween/tween.h"

namespace lookwell {

struct HiddenItem;
class HiddenListItemController;

// Where the entries of a bottom list go.
class HiddenListView : public Component {
 public:
  GameObject& ItemContainer() const { return *itemContainer; }

  Handle<GameObject> itemContainer;
};

// What a play controller needs of the list of things to find.
class ItemList : public Component {
 public:
  virtual void AddItem(const HiddenItem& item) = 0;
  virtual Sequence PlayFoundAnimation(const HiddenItem& itemData) = 0;

  Handle<HiddenListView> listView;
};

// The bottom list with one entry for each item.
class HiddenListController : public ItemList {
 public:
  void AddItem(const HiddenItem& item) override;
  // Items that share an id use up its entries from the first on.
  Sequence PlayFoundAnimation(const HiddenItem& itemData) override;

  Template<HiddenListItemController> itemPrefab;

 private:
  std::vector<Handle<HiddenListItemController>> items;
};

}  // namespace lookwell
