#pragma once

namespace lookwell {

// Wires the game's static managers to one another, once the boot scene's objects exist and before
// its first frame.
void RunStartHooks();

}  // namespace lookwell
