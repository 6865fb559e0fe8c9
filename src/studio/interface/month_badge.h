#pragma once

#include "studio/drawing/emoji_font.h"

namespace lookwell::studio {

// The rosette of a month, from 1 to 12.
Image PaintMonthBadge(int month, EmojiFont& font);

}  // namespace lookwell::studio
