#pragma once

namespace lookwell {

class GameObject;

// The scene in which the normal levels are played.
void BuildNormalLevelScene(GameObject& root);

}  // namespace lookwell
