/*
 * Keeps rasterized lines in a list ordered by last use, with a map from key to list position. Get
 * moves a line to the front or adds it there, while Sweep and the pixel budget drop lines from the
 * back.
 */
#include "desktop/drawing/text_cache.h"

#include "desktop/drawing/font_library.h"

namespace lookwell {

const TextCache::Line& TextCache::Get(const TextLine& line) {
  const Key key(line.pixelSize, line.font.name, line.text);
  if (const auto known = byKey.find(key); known != byKey.end()) {
    // Splicing moves the entry without copying it, so the iterator in byKey stays valid.
    newestFirst.splice(newestFirst.begin(), newestFirst, known->second);
    newestFirst.front().drawnFrame = frame;
    return newestFirst.front().line;
  }

  const RasterizedLine rasterized = fonts.Rasterize(line.font, line.text, line.pixelSize);
  const std::size_t pixels = rasterized.bitmap.pixels.size();
  // The new line is counted before it is added, so a line above the whole budget empties the list
  // and is still kept.
  for (heldPixels += pixels; heldPixels > kBudgetPixels && !newestFirst.empty();) DropOldest();
  newestFirst.push_front(
      {key, {Texture(renderer, rasterized.bitmap, sheet), rasterized.baseline}, pixels, frame});
  byKey[key] = newestFirst.begin();
  return newestFirst.front().line;
}

void TextCache::Sweep() {
  ++frame;
  while (!newestFirst.empty() && frame - newestFirst.back().drawnFrame > kKeptFrames) {
    DropOldest();
  }
}

void TextCache::DropOldest() {
  heldPixels -= newestFirst.back().pixels;
  // The key lives in the entry, so the map lets go first.
  byKey.erase(newestFirst.back().key);
  newestFirst.pop_back();
}

}  // namespace lookwell
