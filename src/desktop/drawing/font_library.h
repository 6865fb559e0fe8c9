#pragma once

#include <string>
#include <vector>

#include "desktop/drawing/rasterized_line.h"
#include "engine/host/host.h"

namespace lookwell {

class FontFace;

// The game's typefaces: Comfortaa, and Noto Sans for whatever that lacks. The font name
// "Noto Sans" asks for the plain face. For the main thread only.
class FontLibrary : public IFontMetrics {
 public:
  // The locale picks the regional forms of Chinese characters. Throws std::runtime_error when the
  // game's own face is not installed.
  explicit FontLibrary(std::string_view locale,
                       const std::filesystem::path& fontFolder = "/usr/share/fonts");
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() override;

  float Advance(const Font& font, std::string_view text) override;
  RasterizedLine Rasterize(const Font& font, std::string_view text, int pixelSize);
  // Whether some face has the character, which otherwise shows as an empty box.
  bool Covers(char32_t character);

 private:
  struct Run {
    FontFace* face;
    std::string text;
  };

  FontFace& FaceFor(const Font& font, char32_t character);
  std::vector<Run> SplitIntoRuns(const Font& font, std::string_view text);

  // In the order they are tried.
  std::vector<FontFace> faces;
};

}  // namespace lookwell
