/*
 * Opens a colour font with FreeType and hands out its pictures as images. Picture looks among
 * those it has kept; failing that, it loads the glyph into the face's one slot, crops it and keeps
 * the copy. Calls share the face and the map, so they must not overlap.
 */
#include "studio/drawing/emoji_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace lookwell::studio {
namespace {

// Finds the smallest box around the pixels that show, with `right` and `bottom` just outside it,
// and copies that. The bounds start inside out, so the first row that shows anything sets them
// all. If none does, the sizes come out negative and Image throws.
Image Cropped(const FT_Bitmap& bitmap) {
  constexpr int kBytesPerPixel = 4;
  int left = bitmap.width, top = bitmap.rows, right = 0, bottom = 0;
  for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
    // Alpha is the last of the four BGRA bytes. Rows lie `pitch` bytes apart, which can be more
    // than their pixels need.
    const unsigned char* alpha = bitmap.buffer + y * bitmap.pitch + 3;
    int first = 0, end = bitmap.width;
    while (first < end && !alpha[first * kBytesPerPixel]) ++first;
    while (first < end && !alpha[(end - 1) * kBytesPerPixel]) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  Image image(right - left, bottom - top);
  for (int y = top; y < bottom; ++y) {
    std::memcpy(image.Row(y - top), bitmap.buffer + y * bitmap.pitch + left * kBytesPerPixel,
                image.Width() * kBytesPerPixel);
  }
  return image;
}

}  // namespace

EmojiFont::EmojiFont(const std::string& path) : library(nullptr, FT_Done_FreeType) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened)) throw std::runtime_error("Cannot start FreeType");
  // Handed over before anything else can throw, so that a failure below still frees the library.
  library.reset(opened);
  if (FT_New_Face(opened, path.c_str(), 0, &face) || FT_Select_Size(face, 0)) {
    throw std::runtime_error("Cannot open the font " + path +
                             ": install the Debian package fonts-noto-color-emoji");
  }
}

const Image& EmojiFont::Picture(char32_t emoji) {
  if (const auto known = pictures.find(emoji); known != pictures.end()) return known->second;
  const FT_UInt glyph = FT_Get_Char_Index(face, emoji);
  if (!glyph || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    throw std::runtime_error("The emoji font has no picture of " + CodePointName(emoji) +
                             ": update the Debian package fonts-noto-color-emoji");
  }
  // The next load overwrites the glyph slot, so a copy is kept. Map entries do not move, so
  // references given out earlier stay valid.
  return pictures.emplace(emoji, Cropped(face->glyph->bitmap)).first->second;
}

std::string CodePointName(char32_t emoji) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(emoji));
  return name;
}

}  // namespace lookwell::studio
