#include "desktop/drawing/font_face.h"

#include <algorithm>
#include <stdexcept>

#include "desktop/drawing/bitmap_filters.h"
#include "desktop/sdl/sdl_surface.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace lookwell {
namespace {

// Large enough that rounding to whole pixels does not show in a width.
constexpr int kMeasuringSizePixels = 512;

// Other systems keep the same files in folders of their own.
std::filesystem::path Locate(const std::filesystem::path& folder,
                             const std::filesystem::path& usualPath) {
  std::error_code error;
  if (std::filesystem::exists(folder / usualPath, error)) return folder / usualPath;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           folder, std::filesystem::directory_options::skip_permission_denied, error)) {
    if (entry.path().filename() == usualPath.filename()) return entry.path();
  }
  return folder / usualPath;
}

}  // namespace

void FontFace::Open() {
  wasTried = true;
  const std::filesystem::path path = Locate(fontFolder, file.path);
  const auto open = [&](int hinting) {
    TtfFont font(TTF_OpenFontIndex(path.c_str(), kMeasuringSizePixels, file.index));
    if (!font) {
      throw std::runtime_error(fmt::format("Cannot open the font {}; install the package {}",
                                           path.string(), file.package));
    }
    TTF_SetFontHinting(font.get(), hinting);
    TTF_SetFontScriptName(font.get(), file.script);
    return font;
  };
  // This hinting sharpens horizontal edges and leaves the advances as they were measured.
  drawing = open(TTF_HINTING_LIGHT_SUBPIXEL);
  measuring = open(TTF_HINTING_NONE);
}

bool FontFace::Covers(char32_t character) {
  try {
    if (!wasTried) Open();
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
  }
  return measuring && TTF_GlyphIsProvided32(measuring.get(), character);
}

float FontFace::Advance(const std::string& text) const {
  int width = 0;
  TTF_SizeUTF8(measuring.get(), text.c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringSizePixels;
}

RasterizedLine FontFace::Render(const std::string& text, int pixelSize) {
  if (std::exchange(drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(drawing.get(), pixelSize);
  const SdlSurface surface(
      TTF_RenderUTF8_Blended(drawing.get(), text.c_str(), {255, 255, 255, 255}));
  if (!surface) return {};
  RasterizedLine run{CopyToBitmap(*surface)};
  Thicken(run.bitmap, file.extraWeightEms * pixelSize);

  // SDL2_ttf moves the baseline down, without saying so, for glyphs that rise above the ascent.
  run.baseline = TTF_FontAscent(drawing.get());
  for (std::size_t at = 0; at < text.size();) {
    int top = 0;
    TTF_GlyphMetrics32(drawing.get(), NextCodePoint(text, at), nullptr, nullptr, nullptr, &top,
                       nullptr);
    run.baseline = std::max(run.baseline, top);
  }
  return run;
}

}  // namespace lookwell
