#pragma once

namespace lookwell {

class GameObject;

// The scene in which a month's classic bonus level is played.
void BuildBonusLevelScene(GameObject& root);

}  // namespace lookwell
