/*
 * Packs a level into a zip file in memory. PackBundle encodes the images, describes the items in
 * JSON and gathers everything in a map from path to bytes, which Zip then writes out in the order
 * of the paths. A failed step in Zip throws, and the unique pointers release the libzip handles on
 * the way out.
 */
#include "studio/level/bundle.h"

#include <zip.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lookwell::studio {
namespace {

constexpr int kJpegQuality = 76;
constexpr int kListSpritePixels = 136;

using Files = std::map<std::string, std::string>;

// Stored, not deflated: the images are compressed already.
std::string Zip(const Files& files) {
  // 1 January 2020 in the zip format's own terms, so that neither clock nor time zone shows.
  constexpr zip_uint16_t kDosDate = 40 << 9 | 1 << 5 | 1;
  const auto require = [](bool done) {
    if (!done) throw std::runtime_error("Cannot pack a bundle");
  };
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  require(buffer != nullptr);
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
      zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  require(archive != nullptr);
  // The archive takes over the source and lets go of it when closed. This extra reference keeps
  // the buffer alive for reading the result.
  zip_source_keep(buffer.get());

  for (const auto& [name, bytes] : files) {
    // The final 0 leaves the bytes with the map: libzip neither copies nor frees them, so they
    // must stay put until zip_close has read them.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, 0);
    // The archive owns the source only once it has been added.
    if (index < 0) zip_source_free(source);
    require(index >= 0 && zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0 &&
            zip_file_set_dostime(archive.get(), index, 0, kDosDate, 0) == 0);
  }
  require(zip_close(archive.get()) == 0);
  // A successful zip_close has already freed the archive, so zip_discard must not run on it again.
  archive.release();

  zip_stat_t stat;
  require(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
  std::string zip(stat.size, '\0');
  require(zip_source_read(buffer.get(), zip.data(), zip.size()) == std::ssize(zip));
  return zip;
}

// Centres the emoji without scaling it. Integer halves keep it on whole pixels: a height of 128
// gives a top of 4.
Image ListSprite(const Image& emoji) {
  Image sprite(kListSpritePixels, kListSpritePixels);
  const int left = (sprite.Width() - emoji.Width()) / 2,
            top = (sprite.Height() - emoji.Height()) / 2;
  Pen(sprite).Draw(emoji, {1.0 * left, 1.0 * top, 1.0 * emoji.Width(), 1.0 * emoji.Height()});
  return sprite;
}

}  // namespace

std::string PackBundle(const Level& level, const std::string& name, EmojiFont& font) {
  const Image& background = level.background;
  Files files{{"background.jpg", background.ToJpeg(kJpegQuality)}};
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  // Copies of one object share a list sprite.
  std::map<char32_t, std::string> listSprites;
  for (const Cutout& item : level.items) {
    const char32_t emoji = item.object.emoji;
    const std::string file = std::to_string(items.size()) + ".png";
    // If items 0 and 3 show the same emoji, both refer to list/0.png and there is no list/3.png.
    const auto [listSprite, added] = listSprites.try_emplace(emoji, "list/" + file);
    if (added) files[listSprite->second] = ListSprite(font.Picture(emoji)).ToPng();
    files["items/" + file] = item.sprite.ToPng();
    // The coordinates count from the middle of the background with y upwards: in a picture of 1000
    // by 1200, the point (700, 200) becomes (200, 400).
    const Point centre = item.tapArea.Centre();
    items.push_back({
        {"id", CodePointName(emoji)},
        {"spriteLevel", "items/" + file},
        {"spriteUi", listSprite->second},
        {"coords", {centre.x - background.Width() / 2.0, background.Height() / 2.0 - centre.y}},
        {"offset", {0, 0}},
    });
  }
  const nlohmann::ordered_json asset{
      {"type", "LevelData"}, {"name", name}, {"background", "background.jpg"}, {"items", items}};
  files["Bundle.asset"] = asset.dump();
  return Zip(files);
}

}  // namespace lookwell::studio
