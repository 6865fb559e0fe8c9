#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// The testers' panel, and the debug console's action that brings it up over any scene.
void BuildTestPanel(GameObject& root);

}  // namespace lookwell
