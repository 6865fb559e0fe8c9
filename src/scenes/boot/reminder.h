#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// The daily reminder's scheduler for this device, with its time of day and its messages.
void BuildReminder(GameObject& root);

}  // namespace lookwell
