#pragma once

#include <SDL_surface.h>

#include "desktop/sdl/sdl_handle.h"
#include "engine/graphics/bitmap.h"

namespace lookwell {

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

// A surface over the bitmap's own pixels.
SdlSurface ViewAsSurface(Bitmap& bitmap);

// Takes a surface of any format.
Bitmap CopyToBitmap(SDL_Surface& surface);

}  // namespace lookwell
