#pragma once

namespace lookwell {

class GameObject;
class LastLevelPopup;

// For the scene's PopupManager to list.
LastLevelPopup& BuildLastLevelPopup(GameObject& parent);

}  // namespace lookwell
