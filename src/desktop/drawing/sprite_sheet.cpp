/*
 * Packs copies of bitmaps into one square texture and hands out their places as shared pointers.
 * Add gets a rectangle from Take, which tries freed ones, then the ends of rows, then a new row,
 * and uploads the bitmap with its border. When the last holder lets go, the rectangle waits in a
 * list until BeginFrame, so that draws still queued keep their pixels.
 */
#include "desktop/drawing/sprite_sheet.h"

#include <algorithm>

namespace lookwell {
namespace {

// Each place has a border of its bitmap's edge pixels, as a texture of its own would repeat them.
constexpr int kBorder = 1;
// Rows are made in steps of this height, and a bitmap takes a row up to one step taller than it.
constexpr int kRowStep = 4;

}  // namespace

SpriteSheet::SpriteSheet(SDL_Renderer& renderer) {
  SDL_Texture* made = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  // Without a texture Add returns no place, and bitmaps are drawn from their own textures.
  if (!made) return;
  texture.reset(made, SDL_DestroyTexture);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
}

SpriteSheet::Place SpriteSheet::Add(const Bitmap& bitmap) {
  if (!texture || bitmap.pixels.empty() || bitmap.width > kWidest || bitmap.height > kTallest) {
    return nullptr;
  }
  const int width = bitmap.width + 2 * kBorder;
  const int height = bitmap.height + 2 * kBorder;
  const std::optional<SDL_Rect> taken = Take(width, height);
  if (!taken) return nullptr;

  std::vector<std::uint32_t> bordered(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Clamping repeats the edges: for a bitmap 3 wide, x from 0 to 4 reads columns 0, 0, 1, 2, 2.
    const int row = std::clamp(y - kBorder, 0, bitmap.height - 1);
    for (int x = 0; x < width; ++x) {
      const int column = std::clamp(x - kBorder, 0, bitmap.width - 1);
      bordered[static_cast<std::size_t>(y) * width + x] =
          bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width + column];
    }
  }
  const SDL_Rect area{taken->x, taken->y, width, height};
  if (SDL_UpdateTexture(texture.get(), &area, bordered.data(), width * 4) != 0) {
    // No place was handed out, so the rectangle can be free at once.
    room->free.push_back(*taken);
    return nullptr;
  }
  // The place covers the bitmap without its border, while the deleter gives back the whole
  // rectangle, which may be larger than was needed.
  return Place(new SDL_Rect{area.x + kBorder, area.y + kBorder, bitmap.width, bitmap.height},
               [room = room, whole = *taken](const SDL_Rect* place) {
                 room->letGo.push_back(whole);
                 delete place;
               });
}

void SpriteSheet::BeginFrame() {
  room->free.insert(room->free.end(), room->letGo.begin(), room->letGo.end());
  room->letGo.clear();
}

std::optional<SDL_Rect> SpriteSheet::Take(int width, int height) {
  // For a height of 22 this accepts rows of 22 to 29, so low bitmaps do not use up tall rows.
  const auto fits = [&](int rowHeight) {
    return rowHeight >= height && rowHeight < height + kRowStep * 2;
  };
  auto& free = room->free;
  if (const auto reused = std::ranges::find_if(
          free, [&](const SDL_Rect& rect) { return rect.w >= width && fits(rect.h); });
      reused != free.end()) {
    // Taken at its full width, so none of it is lost when it is let go of again.
    const SDL_Rect rect = *reused;
    free.erase(reused);
    return rect;
  }
  for (Shelf& shelf : shelves) {
    if (fits(shelf.height) && shelf.usedWidth + width <= kSide) {
      const SDL_Rect rect{shelf.usedWidth, shelf.top, width, shelf.height};
      shelf.usedWidth += width;
      return rect;
    }
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  // Rounds up to a whole step: 22 becomes 24.
  const int rowHeight = (height + kRowStep - 1) / kRowStep * kRowStep;
  if (top + rowHeight > kSide || width > kSide) return std::nullopt;
  shelves.push_back({top, rowHeight, width});
  return SDL_Rect{0, top, width, rowHeight};
}

}  // namespace lookwell
