#pragma once

namespace lookwell {

class GameObject;

// The scene in which a month's ZoomIt picture is played.
void BuildZoomItScene(GameObject& root);

}  // namespace lookwell
