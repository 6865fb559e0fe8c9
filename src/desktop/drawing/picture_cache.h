#pragma once

#include <map>
#include <unordered_map>

#include "desktop/drawing/texture.h"

namespace lookwell {

// The textures of the bitmaps being drawn, each at the sizes that it has been needed in.
class PictureCache {
 public:
  PictureCache(SDL_Renderer& renderer, SpriteSheet* sheet) : renderer(renderer), sheet(sheet) {}

  // Smooth scaling skips pixels below half size, so a bitmap drawn smaller than that is halved
  // until it is not.
  const Texture& Get(const std::shared_ptr<const Bitmap>& bitmap, float drawnScale);

  // Frees the textures of bitmaps that are gone.
  void Sweep();
  std::size_t Count() const { return pictures.size(); }

 private:
  struct Picture {
    std::weak_ptr<const Bitmap> bitmap;
    std::map<int, Texture> byHalvings;
  };

  Texture Upload(const Bitmap& bitmap, int halvings);

  SDL_Renderer& renderer;
  SpriteSheet* sheet;
  std::unordered_map<const Bitmap*, Picture> pictures;
};

}  // namespace lookwell
