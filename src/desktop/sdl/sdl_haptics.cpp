/*
 * Plays each haptic type as a plain rumble on the first device that opens and supports one. Open
 * starts SDL's haptic subsystem and stops it again if no device will do; otherwise the destructor
 * closes the device and then the subsystem.
 */
#include "desktop/sdl/sdl_haptics.h"

#include <SDL.h>

namespace lookwell {
namespace {

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

// In the order of HapticType, which ends with None.
constexpr Rumble kRumbles[] = {{0.2f, 20}, {0.5f, 80}, {0.7f, 120}, {1, 200},
                               {0.3f, 30}, {0.6f, 40}, {1, 60}};

}  // namespace

std::shared_ptr<SdlHaptics> SdlHaptics::Open() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int index = 0; index < SDL_NumHaptics(); ++index) {
    SDL_Haptic* device = SDL_HapticOpen(index);
    if (!device) continue;
    if (SDL_HapticRumbleInit(device) == 0)
      return std::shared_ptr<SdlHaptics>(new SdlHaptics(device));
    SDL_HapticClose(device);
  }
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

SdlHaptics::~SdlHaptics() {
  SDL_HapticClose(device);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Play(HapticType type) {
  // None has no entry in the table, so it must not reach the index.
  if (type == HapticType::None) return;
  const Rumble& rumble = kRumbles[static_cast<int>(type)];
  SDL_HapticRumblePlay(device, rumble.strength, rumble.milliseconds);
}

}  // namespace lookwell
