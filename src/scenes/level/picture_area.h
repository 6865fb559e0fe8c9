#pragma once

namespace lookwell {

class GameObject;
class PlayController;
struct PlayLook;

// The picture that pans and zooms, and the spotlight over it, filling the area.
void BuildPictureArea(GameObject& area, PlayController& controller, const PlayLook& look);

}  // namespace lookwell
