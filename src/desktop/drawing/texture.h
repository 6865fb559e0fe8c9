#pragma once

#include <SDL_render.h>

#include "desktop/sdl/sdl_handle.h"
#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

namespace lookwell {

// A bitmap in the renderer's keeping. One that the renderer refused is logged and stays empty.
struct Texture {
  Texture() = default;
  Texture(SDL_Renderer& renderer, const Bitmap& bitmap);

  SdlHandle<SDL_Texture, SDL_DestroyTexture> handle;
  Vec2 size{0};
  bool isOpaque = false;
};

}  // namespace lookwell
