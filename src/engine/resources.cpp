/*
 * Reads files from the resource folder, decodes pictures on request and keeps a registry of values
 * by name. LoadSprite asks two sprite caches before it decodes, and the pixel count decides which
 * cache a new picture enters. The caches and the registry share one process-wide Library, which
 * ReadFile does not touch.
 */
#include "engine/resources.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/host/host.h"

namespace lookwell {
namespace {

constexpr int kMaxSpriteSide = 4096;
// Smaller pictures, being cheap to hold, stay decoded for the whole run. A larger one, such as an
// icon or a screen's backdrop, only while something holds it, so that what one screen showed is not
// kept through the levels.
constexpr std::size_t kKeptPixels = 128 * 128;

struct Library {
  std::map<std::string, Sprite, std::less<>> sprites;
  // An entry outlives its bitmap: once the last holder lets go, lock() gives null and LoadSprite
  // decodes the picture again.
  std::map<std::string, std::weak_ptr<const Bitmap>, std::less<>> largeSprites;
  std::map<std::string, std::any, std::less<>> values;
};

Sprite DecodeSprite(std::string_view name) {
  for (const char* extension : {".png", ".jpg"}) {
    if (const auto bytes = Resources::ReadFile(std::string(name) + extension)) {
      // A file that is there but does not decode falls through to the next extension, and is
      // reported as missing in the end.
      if (auto bitmap = Host::Current().images->Decode(*bytes, kMaxSpriteSide)) return {bitmap};
    }
  }
  Log::Error("The picture \"{}\" is missing from the resources", name);
  // With its single pixel this lands in the small cache, so a missing name is logged once and not
  // looked for again.
  return {std::make_shared<Bitmap>(Bitmap{.width = 1, .height = 1, .pixels = {0}})};
}

}  // namespace

std::optional<std::string> Resources::ReadFile(std::string_view name) {
  std::ifstream file(Host::Current().resourceFolder / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

Sprite Resources::LoadSprite(std::string_view name) {
  Library& library = ProcessState<Library>();
  if (const auto kept = library.sprites.find(name); kept != library.sprites.end()) {
    return kept->second;
  }
  if (const auto large = library.largeSprites.find(name); large != library.largeSprites.end()) {
    if (auto bitmap = large->second.lock()) return {std::move(bitmap)};
  }
  Sprite sprite = DecodeSprite(name);
  if (sprite.bitmap->pixels.size() > kKeptPixels) {
    // Assigns rather than emplaces, since an expired entry may still hold the name.
    library.largeSprites.insert_or_assign(std::string(name), sprite.bitmap);
  } else {
    library.sprites.emplace(name, sprite);
  }
  return sprite;
}

void Resources::Register(std::string_view name, std::any value) {
  ProcessState<Library>().values[std::string(name)] = std::move(value);
}

const std::any* Resources::FindAny(std::string_view name) {
  const auto& values = ProcessState<Library>().values;
  const auto found = values.find(name);
  // Points into the map, whose nodes stay put when others are added; registering the same name
  // again changes the value behind it.
  return found == values.end() ? nullptr : &found->second;
}

}  // namespace lookwell
