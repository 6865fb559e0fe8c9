#include "desktop/sdl/sdl_surface.h"

namespace lookwell {

SdlSurface ViewAsSurface(Bitmap& bitmap) {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
      bitmap.isOpaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888));
  if (!surface) ThrowSdlError("Cannot make a surface");
  return surface;
}

}  // namespace lookwell
