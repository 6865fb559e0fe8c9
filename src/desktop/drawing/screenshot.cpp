#include "desktop/drawing/screenshot.h"

#include <SDL_image.h>

#include "desktop/drawing/sdl_renderer.h"
#include "desktop/sdl/sdl_surface.h"

namespace lookwell {

Bitmap DrawOffscreen(Vec2 size, FontLibrary& fonts, const std::function<void(IRenderer&)>& draw) {
  Bitmap bitmap{
      .width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .isOpaque = true};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  {
    const SdlSurface surface = ViewAsSurface(bitmap);
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()), fonts);
    renderer.BeginFrame(size, {{0, 0}, size});
    draw(renderer);
    renderer.Present();
  }
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
  return bitmap;
}

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
  if (IMG_SavePNG(ViewAsSurface(bitmap).get(), file.c_str()) != 0)
    ThrowSdlError("Cannot write " + file.string());
}

}  // namespace lookwell
