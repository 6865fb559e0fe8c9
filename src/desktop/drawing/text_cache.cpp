#include "desktop/drawing/text_cache.h"

#include "desktop/drawing/font_library.h"

namespace lookwell {

const TextCache::Line& TextCache::Get(const TextLine& line) {
  const Key key(line.pixelSize, line.font.name, line.text);
  if (const auto known = byKey.find(key); known != byKey.end()) {
    newestFirst.splice(newestFirst.begin(), newestFirst, known->second);
    return newestFirst.front().line;
  }

  const RasterizedLine rasterized = fonts.Rasterize(line.font, line.text, line.pixelSize);
  const std::size_t pixels = rasterized.bitmap.pixels.size();
  for (heldPixels += pixels; heldPixels > kBudgetPixels && !newestFirst.empty();
       newestFirst.pop_back()) {
    heldPixels -= newestFirst.back().pixels;
    byKey.erase(newestFirst.back().key);
  }
  newestFirst.push_front(
      {key, {Texture(renderer, rasterized.bitmap), rasterized.baseline}, pixels});
  byKey[key] = newestFirst.begin();
  return newestFirst.front().line;
}

}  // namespace lookwell
