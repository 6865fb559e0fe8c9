#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// The first scene: it starts every service and gives way to the menu.
void BuildBootScene(GameObject& root);

}  // namespace lookwell
