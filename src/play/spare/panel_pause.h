#pragma once

#include "engine/objects/component.h"

namespace lookwell {

// Marks a scene's pause panel.
class PanelPause : public Component {};

}  // namespace lookwell
