#pragma once

namespace lookwell {

class GameObject;
class PlayControls;
struct PlayLook;

// The width that the hint button takes at the right end of the bottom bar.
constexpr float kHintButtonRoom = 200;
// How far the premium offer's bubble reaches out of that room, to the left.
constexpr float kPremiumHintReach = 196;

// The button with its badge, and the premium offer beside it. All are in the returned object.
GameObject& BuildHintButton(GameObject& bottomBar, PlayControls& controls, const PlayLook& look);

}  // namespace lookwell
