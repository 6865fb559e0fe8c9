#pragma once

#include <list>
#include <map>
#include <string>
#include <tuple>

#include "desktop/drawing/texture.h"
#include "engine/host/renderer.h"

namespace lookwell {

class FontLibrary;

// The lines of text drawn lately, as textures. The longest unused go when it is full, and any that
// no frame has drawn for a while, so that the texts of screens left behind are not kept.
class TextCache {
 public:
  static constexpr std::size_t kBudgetPixels = 4 << 20;
  // Two seconds of animation: a screen that is on show draws its lines in every frame it draws.
  static constexpr unsigned long kKeptFrames = 120;

  struct Line {
    Texture texture;
    int baseline = 0;
  };

  TextCache(SDL_Renderer& renderer, FontLibrary& fonts, SpriteSheet* sheet)
      : renderer(renderer), fonts(fonts), sheet(sheet) {}

  // Valid until the next call.
  const Line& Get(const TextLine& line);
  // Starts a frame, letting go of the lines that the last frames have not drawn.
  void Sweep();
  std::size_t HeldPixels() const { return heldPixels; }

 private:
  // The pixel size, the font's name and the text.
  using Key = std::tuple<int, std::string, std::string>;
  struct Entry {
    Key key;
    Line line;
    std::size_t pixels = 0;
    unsigned long drawnFrame = 0;
  };

  void DropOldest();

  SDL_Renderer& renderer;
  FontLibrary& fonts;
  SpriteSheet* sheet;
  std::list<Entry> newestFirst;
  std::map<Key, std::list<Entry>::iterator> byKey;
  std::size_t heldPixels = 0;
  unsigned long frame = 0;
};

}  // namespace lookwell
