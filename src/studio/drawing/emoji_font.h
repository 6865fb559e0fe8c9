#pragma once

#include <map>
#include <memory>
#include <string>

#include "studio/drawing/image.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace lookwell::studio {

// The pictures of the Noto Color Emoji font, at most 136 pixels wide. For one thread at a time.
class EmojiFont {
 public:
  static constexpr const char* kInstalledPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

  // Throws std::runtime_error, naming the package to install, when the font does not open.
  explicit EmojiFont(const std::string& path = kInstalledPath);

  // Cropped to what it shows, and valid as long as the font. Throws when the font lacks it.
  const Image& Picture(char32_t emoji);

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
  FT_FaceRec_* face = nullptr;  // Owned by the library.
  std::map<char32_t, Image> pictures;
};

// The usual way to name a character: "U+1F50D".
std::string CodePointName(char32_t emoji);

}  // namespace lookwell::studio
