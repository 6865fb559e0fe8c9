#pragma once

#include <SDL_render.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace lookwell {

// Small bitmaps side by side in one texture, so that the interface of a frame draws mostly from
// that one: a software rasteriser pays for every change of texture. Only copies that land pixel
// for pixel may use it, since a scaled copy is sampled a little differently from a texture of its
// own than from a part of a larger one.
class SpriteSheet {
 public:
  static constexpr int kSide = 1024;
  // A larger bitmap keeps only its own texture. Lines of text are long and low.
  static constexpr int kWidest = kSide / 2;
  static constexpr int kTallest = 128;

  // Where a bitmap is in the sheet. The place is free again a frame after the last holder lets go.
  using Place = std::shared_ptr<const SDL_Rect>;

  explicit SpriteSheet(SDL_Renderer& renderer);
  SpriteSheet(const SpriteSheet&) = delete;

  // None when the sheet has no room for it, or when it is too large.
  Place Add(const Bitmap& bitmap);
  // Starts a frame: the places let go of since the last one may be taken again.
  void BeginFrame();
  const std::shared_ptr<SDL_Texture>& Texture() const { return texture; }

 private:
  // A row of places of about one height, filled from the left.
  struct Shelf {
    int top = 0;
    int height = 0;
    int usedWidth = 0;
  };
  // Shared with the places, so that one let go of after the sheet is gone harms nothing.
  struct Room {
    std::vector<SDL_Rect> letGo;
    std::vector<SDL_Rect> free;
  };

  std::optional<SDL_Rect> Take(int width, int height);

  std::shared_ptr<SDL_Texture> texture;
  std::shared_ptr<Room> room = std::make_shared<Room>();
  std::vector<Shelf> shelves;
};

}  // namespace lookwell
