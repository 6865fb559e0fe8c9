#pragma once

namespace lookwell {

class BonusLevelGameController;
class GameObject;

constexpr float kParadeHeight = 104;

// A file of animals that walks across the lane to a flag, in a little more than the level's time.
BonusLevelGameController& BuildParade(GameObject& lane);

}  // namespace lookwell
