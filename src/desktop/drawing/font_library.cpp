/*
 * Measures and draws text that may need several typefaces. Both jobs split the text into runs of
 * one face each, then add up the advances or paste the bitmaps side by side on a shared baseline.
 * A character goes to the face the font names if that covers it, else to the first in the list
 * that does, else to the front face. The constructor opens the front face, so this last resort can
 * be measured and drawn.
 */
#include "desktop/drawing/font_library.h"

#include <algorithm>

#include "desktop/drawing/font_face.h"
#include "engine/core/utf8.h"

namespace lookwell {
namespace {

// White like the rendered text, so that smooth scaling mixes no dark colour into its edges.
constexpr std::uint32_t kClearWhite = 0x00FFFFFF;
// Its boldest cut is thin for a button, and beside the other faces.
constexpr float kComfortaaExtraWeightEms = 0.015f;

// The faces of the collection are Japanese, Korean, Simplified and Traditional Chinese.
int CjkFaceIndex(std::string_view locale) {
  if (locale.starts_with("ja")) return 0;
  return locale.starts_with("ko") ? 1 : 2;
}

}  // namespace

FontLibrary::FontLibrary(std::string_view locale, const std::filesystem::path& fontFolder) {
  const FontFile files[] = {
      {"Comfortaa", "truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa", "Latn", 0,
       kComfortaaExtraWeightEms},
      {"Noto Sans", "truetype/noto/NotoSans-Bold.ttf", "fonts-noto-core"},
      {"Noto Sans Thai", "truetype/noto/NotoSansThai-Bold.ttf", "fonts-noto-core", "Thai"},
      {"Noto Sans CJK", "opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk", "Hani",
       CjkFaceIndex(locale)},
      {"Noto Sans Symbols", "truetype/noto/NotoSansSymbols2-Regular.ttf", "fonts-noto-core"},
  };
  for (const FontFile& file : files) faces.emplace_back(file, fontFolder);

  if (TTF_Init() != 0) ThrowSdlError("Cannot start the font engine");
  // A constructor that throws gets no destructor call, so the font engine is stopped here.
  try {
    faces.front().Open();
  } catch (...) {
    TTF_Quit();
    throw;
  }
}

FontLibrary::~FontLibrary() {
  // The faces hold open fonts, which have to be closed before the font engine stops.
  faces.clear();
  TTF_Quit();
}

float FontLibrary::Advance(const Font& font, std::string_view text) {
  float advance = 0;
  for (const Run& run : SplitIntoRuns(font, text)) advance += run.face->Advance(run.text);
  return advance;
}

RasterizedLine FontLibrary::Rasterize(const Font& font, std::string_view text, int pixelSize) {
  RasterizedLine line;
  std::vector<RasterizedLine> pieces;
  int descent = 0;
  for (const Run& run : SplitIntoRuns(font, text)) {
    const RasterizedLine& piece = pieces.emplace_back(run.face->Render(run.text, pixelSize));
    line.bitmap.width += piece.bitmap.width;
    line.baseline = std::max(line.baseline, piece.baseline);
    descent = std::max(descent, piece.bitmap.height - piece.baseline);
  }
  // Pieces of 20 rows above the baseline and 5 below, and of 24 and 3, need 24 + 5 = 29 rows, more
  // than either has. The first is then pasted from row 24 - 20 = 4.
  line.bitmap.height = line.baseline + descent;
  line.bitmap.pixels.assign(static_cast<std::size_t>(line.bitmap.width) * line.bitmap.height,
                            kClearWhite);

  int left = 0;
  for (const auto& [bitmap, baseline] : pieces) {
    for (int y = 0; y < bitmap.height; ++y) {
      const int row = y + line.baseline - baseline;
      std::copy_n(&bitmap.pixels[y * bitmap.width], bitmap.width,
                  &line.bitmap.pixels[row * line.bitmap.width + left]);
    }
    left += bitmap.width;
  }
  return line;
}

bool FontLibrary::Covers(char32_t character) { return FaceFor({}, character).Covers(character); }

FontFace& FontLibrary::FaceFor(const Font& font, char32_t character) {
  for (FontFace& face : faces) {
    // The name is compared first, as asking about coverage opens a face that has not been tried
    // yet.
    if (face.Name() == font.name && face.Covers(character)) return face;
  }
  for (FontFace& face : faces) {
    if (face.Covers(character)) return face;
  }
  return faces.front();
}

std::vector<FontLibrary::Run> FontLibrary::SplitIntoRuns(const Font& font, std::string_view text) {
  std::vector<Run> runs;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    FontFace* face = &FaceFor(font, NextCodePoint(text, at));
    // A run ends only where the face changes, so neighbouring characters of one face are measured
    // and drawn together.
    if (runs.empty() || runs.back().face != face) runs.push_back({face});
    // NextCodePoint has moved the position on, so this takes all the bytes of the character.
    runs.back().text += text.substr(start, at - start);
  }
  return runs;
}

}  // namespace lookwell
