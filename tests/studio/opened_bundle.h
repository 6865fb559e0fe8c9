#pragma once

#include <map>
#include <string>
#include <vector>

#include "studio/drawing/geometry.h"
#include "studio/drawing/image.h"

namespace lookwell::studio {

Image DecodeJpeg(const std::string& bytes);
// The pixels keep the file's straight alpha.
Image DecodePng(const std::string& bytes);
std::map<std::string, std::string> Unzip(const std::string& bytes);

// A bundle read back from its bytes, as the game would see it.
struct OpenedBundle {
  struct Item {
    std::string id;
    Image levelSprite;
    Image listSprite;
    // In pixels from the background's top left.
    Rect area;
  };

  static OpenedBundle Of(const std::string& zip);

  std::string name;
  Image background;
  std::vector<Item> items;
};

}  // namespace lookwell::studio
