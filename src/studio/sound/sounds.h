#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lookwell::studio {

// A sound of the game, and the function that synthesises its WAV file.
struct Sound {
  std::string_view name;
  std::string (*synthesise)();
};

std::span<const Sound> Sounds();

}  // namespace lookwell::studio
