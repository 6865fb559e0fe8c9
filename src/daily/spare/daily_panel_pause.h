#pragma once

#include "engine/objects/component.h"

namespace lookwell {

// Marks a daily level's pause panel.
class DailyPanelPause : public Component {};

}  // namespace lookwell
