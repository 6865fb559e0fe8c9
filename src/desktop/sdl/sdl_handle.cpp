/*
 * Joins the caller's problem and SDL's last error for this thread into one exception.
 */
#include "desktop/sdl/sdl_handle.h"

#include <SDL_error.h>
#include <fmt/core.h>

#include <stdexcept>

namespace lookwell {

void ThrowSdlError(std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

}  // namespace lookwell
