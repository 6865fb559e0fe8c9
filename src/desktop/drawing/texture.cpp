/*
 * Uploads a bitmap to a texture of its own and, when given a sheet, to that as well; an empty
 * bitmap or a failed upload leaves no handle, and SdlRenderer then skips the copy.
 */
#include "desktop/drawing/texture.h"

#include "engine/core/log.h"
#include "engine/core/outside_text.h"

namespace lookwell {

Texture::Texture(SDL_Renderer& renderer, const Bitmap& bitmap, SpriteSheet* sheet)
    : size(bitmap.width, bitmap.height), isOpaque(bitmap.isOpaque) {
  if (bitmap.pixels.empty()) return;
  SDL_Texture* made = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (made) handle.reset(made, SDL_DestroyTexture);
  if (!handle ||
      SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    Log::Error("Cannot make a {}x{} texture: {}", bitmap.width, bitmap.height,
               OutsideText(SDL_GetError()));
    // Also drops a texture that was made but could not be filled.
    handle.reset();
    return;
  }
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  // An addition to the own texture, which scaled, turned and mirrored copies still use.
  if (sheet) inSheet = sheet->Add(bitmap);
}

}  // namespace lookwell
