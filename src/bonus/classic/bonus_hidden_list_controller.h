#pragma once

#include <vector>

#include "content/level/hidden_item.h"
#include "play/items/hidden_list_controller.h"

namespace lookwell {

class HiddenListItemView;
class Text;

// The entry that shows the object to find, and how many of its copies are left.
class BonusHiddenListItemController : public Component {
 public:
  void Init(const HiddenItem& item, int count);
  const HiddenItem& Data() const { return data; }
  int NotFoundCount() const { return notFoundCount; }
  bool IsFound() const { return notFoundCount <= 0; }

  // One copy.
  void SetFound() { --notFoundCount; }
  // The count changes as the bounce ends.
  Sequence PlayAnimationFound(Action complete = {});

  Handle<HiddenListItemView> view;
  Handle<Text> CountText;

 private:
  void ShowCount();

  HiddenItem data;
  int notFoundCount = 0;
};

// The bottom list of a classic bonus level, whose first entry counts every find.
class BonusHiddenListController : public ItemList {
 public:
  void ClearListView();
  void AddItem(const HiddenItem& item) override;
  Sequence PlayFoundAnimation(const HiddenItem& itemData) override;

  Template<BonusHiddenListItemController> itemPrefab;

 private:
  std::vector<Handle<BonusHiddenListItemController>> items;
};

}  // namespace lookwell
