#pragma once

#include <filesystem>

namespace lookwell::studio {

// Writes what ships with the game: icons, month badges, the menu's backdrop, sounds and the
// built-in levels.
void WriteResources(const std::filesystem::path& folder);

}  // namespace lookwell::studio
