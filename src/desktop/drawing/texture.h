#pragma once

#include <SDL_render.h>

#include <memory>

#include "desktop/drawing/sprite_sheet.h"
#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

namespace lookwell {

// A bitmap in the renderer's keeping. One that the renderer refused is logged and stays empty.
struct Texture {
  Texture() = default;
  // A small one also goes into the sheet, if there is one and it has room.
  Texture(SDL_Renderer& renderer, const Bitmap& bitmap, SpriteSheet* sheet = nullptr);

  // Shared with the draws that wait for the frame's end, so that they outlive a cache's eviction.
  std::shared_ptr<SDL_Texture> handle;
  Vec2 size{0};
  bool isOpaque = false;
  // Its pixels in the sheet, if it is there too.
  SpriteSheet::Place inSheet;
};

}  // namespace lookwell
