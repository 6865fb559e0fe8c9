#pragma once

#include "engine/widgets/animator.h"

// Small animations that play whenever their object becomes active. The endless ones keep the screen
// redrawing, so they belong on things that are shown for a while, not on an idle menu.
namespace lookwell::kit {

Animator& PopIn(GameObject& object, float delaySeconds = 0);
Animator& FadeIn(GameObject& object);
Animator& Spin(GameObject& object, float secondsPerTurn);
Animator& Pulse(GameObject& object, float amount, float periodSeconds);

}  // namespace lookwell::kit
