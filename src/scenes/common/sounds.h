#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// Every scene that makes a sound has its own effects player.
void BuildSoundEffects(GameObject& root);
// The music player outlives its scene; a second one removes itself.
void BuildMusic(GameObject& root);

}  // namespace lookwell
