#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// The menu.
void BuildMainScene(GameObject& root);

}  // namespace lookwell
