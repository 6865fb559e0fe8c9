#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

struct ImDrawList;
struct ImFontAtlas;

namespace lookwell {

// One window of the GUI as pixels, and the screen position of its top left corner.
struct GuiPicture {
  // None when nothing of the window is on the screen.
  std::shared_ptr<const Bitmap> bitmap;
  Vec2 corner{0};
};

// Fills the list's triangles itself: SDL's software renderer, which screenshots use, crashes on
// large textured ones. The font atlas is the only texture that it knows.
GuiPicture PaintGui(const ImDrawList& list, ImFontAtlas& fonts);

}  // namespace lookwell
