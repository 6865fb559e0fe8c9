#pragma once

#include <string>

#include "studio/level/level.h"

namespace lookwell::studio {

// The level as the zip file that the game loads.
std::string PackBundle(const Level& level, const std::string& name, EmojiFont& font);

}  // namespace lookwell::studio
