#pragma once

#include <optional>
#include <string>
#include <vector>

#include "studio/level/recipe.h"

namespace lookwell::studio {

// The keys of the normal levels in playing order, such as "content/beach/beach_24".
std::vector<std::string> CatalogueKeys();
std::string CatalogueJson();

// Any number goes with any theme; a key that the catalogue does not list is of full difficulty.
std::optional<Recipe> NormalRecipe(std::string_view key);

}  // namespace lookwell::studio
