/*
 * Turns SDL surfaces into bitmaps by having SDL blit into a surface laid over the bitmap's pixels,
 * so the blit does the format conversion.
 */
#include "desktop/sdl/sdl_surface.h"

namespace lookwell {

SdlSurface ViewAsSurface(Bitmap& bitmap) {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
      bitmap.isOpaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888));
  if (!surface) ThrowSdlError("Cannot make a surface");
  return surface;
}

Bitmap CopyToBitmap(SDL_Surface& surface) {
  Bitmap bitmap{.width = surface.w, .height = surface.h};
  bitmap.pixels.resize(static_cast<std::size_t>(surface.w) * surface.h);
  // Blending would mix translucent pixels into what the bitmap already holds; without it, colour
  // and alpha are copied as they are.
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(&surface, nullptr, ViewAsSurface(bitmap).get(), nullptr) != 0)
    ThrowSdlError("Cannot convert a picture");
  return bitmap;
}

}  // namespace lookwell
