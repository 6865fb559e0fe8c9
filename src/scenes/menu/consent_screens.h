#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// The first-run flow's controller and its screens, all hidden.
void BuildConsentScreens(GameObject& root);

}  // namespace lookwell
