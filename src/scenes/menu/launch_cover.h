#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// The game's emblem and name on blue. The boot scene shows it too, so the start has no seam.
GameObject& BuildLaunchPicture(GameObject& parent, std::string name);
// That picture over the whole menu, for the first second of a run.
void BuildLaunchCover(GameObject& root);

}  // namespace lookwell
