#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

namespace lookwell {

// A picture that an Image can show; cheap to copy. The default one is empty.
struct Sprite {
  explicit operator bool() const { return bitmap != nullptr; }
  bool operator==(const Sprite&) const = default;

  // In pixels, which are canvas units when shown at native size.
  Vec2 Size() const { return bitmap ? Vec2(bitmap->width, bitmap->height) : Vec2(0); }

  std::shared_ptr<const Bitmap> bitmap;
  // The width of the frame that keeps its size when the sprite is sliced.
  int borderPixels = 0;
};

}  // namespace lookwell
