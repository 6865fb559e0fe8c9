#include "desktop/drawing/picture_cache.h"

#include "desktop/drawing/bitmap_filters.h"

namespace lookwell {
namespace {

constexpr int kMaxHalvings = 5;

}  // namespace

const Texture& PictureCache::Get(const std::shared_ptr<const Bitmap>& bitmap, float drawnScale) {
  Picture& picture = pictures[bitmap.get()];
  // A new bitmap may have the address of a dead one.
  if (picture.bitmap.expired()) picture = {bitmap};

  int halvings = 0;
  for (; drawnScale <= 0.5f && halvings < kMaxHalvings; drawnScale *= 2) ++halvings;
  const auto [entry, isNew] = picture.byHalvings.try_emplace(halvings);
  if (isNew) entry->second = Upload(*bitmap, halvings);
  return entry->second;
}

void PictureCache::Sweep() {
  std::erase_if(pictures, [](const auto& entry) { return entry.second.bitmap.expired(); });
}

Texture PictureCache::Upload(const Bitmap& bitmap, int halvings) {
  if (halvings == 0 && bitmap.isOpaque) return Texture(renderer, bitmap, sheet);
  Bitmap copy = halvings == 0 ? bitmap : Halve(bitmap);
  for (int done = 1; done < halvings; ++done) copy = Halve(copy);
  if (!copy.isOpaque) BleedColorIntoClearPixels(copy);
  // What is drawn halved is drawn scaled, which the sheet is not for.
  return Texture(renderer, copy, halvings == 0 ? sheet : nullptr);
}

}  // namespace lookwell
