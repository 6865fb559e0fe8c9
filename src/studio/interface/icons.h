#pragma once

#include <span>
#include <string_view>

#include "studio/drawing/emoji_font.h"
#include "studio/drawing/pen.h"

namespace lookwell::studio {

// A square picture of the interface: an emoji, or drawn by a function.
struct Icon {
  std::string_view name;
  char32_t emoji = 0;
  void (*draw)(Pen&) = nullptr;
  int pixels = 256;
};

std::span<const Icon> Icons();
Image PaintIcon(const Icon& icon, EmojiFont& font);

}  // namespace lookwell::studio
