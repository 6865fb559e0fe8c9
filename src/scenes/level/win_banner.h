#pragma once

#include <string>

namespace lookwell {

class Armature;
class GameObject;

// A ribbon with three stars that rides on the top edge of a popup's panel, in place of its title
// band. Play WinPopup::kBannerAnimation on it.
Armature& BuildWinBanner(GameObject& panel, std::string titleKey);

}  // namespace lookwell
