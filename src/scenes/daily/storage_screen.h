#pragma once

namespace lookwell {

class BonusLevelStorageScreen;
class GameObject;
class PopupManager;

// The list of months with their bonus levels.
BonusLevelStorageScreen& BuildStorageScreen(GameObject& root, PopupManager& popups);

}  // namespace lookwell
