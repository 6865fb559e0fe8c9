#include "desktop/window/sdl_video.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/sdl/sdl_handle.h"

namespace lookwell {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL falls back on a driver that shows nothing.
const char* VisibleDrivers() {
  if (IsSet("WAYLAND_DISPLAY")) return "wayland,x11";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error(
      "No display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// Under LeakSanitizer, the libraries that the display brought in stay loaded until the process
// ends. The GL driver keeps a cache for the whole process and is unloaded as the display closes;
// unloaded, what it kept would be reported as a leak of a module that no one can name.
void KeepLibrariesForTheLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
        return 0;
      },
      &names);
  // Each is already loaded, so this only marks it to stay; the handles are never closed.
  for (const auto& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

SdlVideo::SdlVideo() {
  if (!IsSet("SDL_VIDEODRIVER"))
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VisibleDrivers(), SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_APP_NAME, "Lookwell");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("No display to open a window on");
}

SdlVideo::~SdlVideo() {
  KeepLibrariesForTheLeakCheck();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Only this closes SDL's connections to the desktop's message buses.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace lookwell
