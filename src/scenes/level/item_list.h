#pragma once

namespace lookwell {

class GameObject;
class HiddenListController;
class HiddenListItemView;

// The cards of the things to find, in a row that scrolls through the area.
HiddenListController& BuildItemList(GameObject& area);

// One such card, in the middle of its parent.
HiddenListItemView& BuildItemCard(GameObject& parent);

}  // namespace lookwell
