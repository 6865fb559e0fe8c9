#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "desktop/drawing/rasterized_line.h"
#include "desktop/sdl/sdl_handle.h"

namespace lookwell {

// Where a typeface is installed.
struct FontFile {
  std::string_view name;
  // Below the system's font folder, as Debian lays it out.
  std::string_view path;
  std::string_view package;
  // The ISO 15924 code of the script whose shaping rules apply.
  const char* script = "Latn";
  // Which face of a collection.
  int index = 0;
  // Added to each side of every stroke.
  float extraWeightEms = 0;
};

// One typeface, opened when first asked about.
class FontFace {
 public:
  FontFace(const FontFile& file, std::filesystem::path fontFolder)
      : file(file), fontFolder(std::move(fontFolder)) {}

  std::string_view Name() const { return file.name; }
  // Throws std::runtime_error, naming the package to install, when the file is missing.
  void Open();
  // A missing face is logged once and covers nothing.
  bool Covers(char32_t character);

  // Both are for an open face. The advance is in ems; text with nothing to show has no pixels.
  float Advance(const std::string& text) const;
  RasterizedLine Render(const std::string& text, int pixelSize);

 private:
  using TtfFont = SdlHandle<TTF_Font, TTF_CloseFont>;

  FontFile file;
  std::filesystem::path fontFolder;
  bool wasTried = false;
  // Two copies, because changing a font's size drops all that it has cached.
  TtfFont measuring;
  TtfFont drawing;
  int drawingSize = 0;
};

}  // namespace lookwell
