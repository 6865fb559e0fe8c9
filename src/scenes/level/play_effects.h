#pragma once

#include <string>

namespace lookwell {

class GameObject;
class HiddenItemView;
class Text;

// Templates for what appears during play. The last two fade away and remove themselves.
HiddenItemView& BuildHiddenItem(GameObject& container);
GameObject& BuildMissMark(GameObject& picture);
Text& BuildPenaltyText(GameObject& timer);

// Both cover the parent, start inactive, and play once whenever they become active.
GameObject& BuildFallingConfetti(GameObject& parent, std::string name);
GameObject& BuildConfettiCannons(GameObject& parent, std::string name);

}  // namespace lookwell
