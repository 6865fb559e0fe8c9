#pragma once

#include "ui/transition_screen.h"

namespace lookwell {

// The curtain over scene changes, with its turning stopwatch.
TransitionScreen& BuildCurtain(GameObject& parent);

}  // namespace lookwell
