#include "content/level/level_data.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/graphics/bitmap.h"
#include "engine/host/host.h"
#include "platform/bundle/bundle_file.h"
#include "platform/parse_json.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxAssetBytes = 1 << 20;
constexpr std::size_t kMaxItems = 1000;
constexpr int kMaxSidePixels = 4096;
// The largest background, and as much again for the items.
constexpr std::size_t kMaxLevelPixels = 2 * kMaxSidePixels * kMaxSidePixels;
constexpr double kMaxCoordinatePixels = 1e6;

void Require(bool condition) {
  if (!condition) throw std::runtime_error("The bundle holds no playable level");
}

Vec2 ReadVector(const Json& record, const char* name) {
  const auto numbers = ListMember(record, name);
  if (numbers.empty()) return Vec2(0);
  Require(numbers.size() == 2);
  for (const auto& number : numbers) {
    Require(number.is_number() && std::abs(number.get<double>()) <= kMaxCoordinatePixels);
  }
  return {numbers[0].get<float>(), numbers[1].get<float>()};
}

// Throws std::runtime_error at the first thing that is wrong.
class LevelReader {
 public:
  explicit LevelReader(BundleFile& bundle) : bundle(bundle) {}

  LevelData Read(std::string_view assetType) {
    const auto asset = ParseJson(bundle.Read("Bundle.asset", kMaxAssetBytes).value_or(""));
    std::string type;
    ReadMember(asset, "type", type);
    const auto items = ListMember(asset, "items");
    Require(type == assetType && !items.empty() && items.size() <= kMaxItems);

    LevelData level{.items = {}};
    ReadMember(asset, "name", level.name);
    if (FindMember(asset, "background")) level.background = ReadSprite(asset, "background");
    for (const auto& item : items) level.items.push_back(ReadItem(item));
    return level;
  }

 private:
  HiddenItem ReadItem(const Json& record) {
    HiddenItem item{.spriteLevel = ReadSprite(record, "spriteLevel"),
                    .spriteUi = ReadSprite(record, "spriteUi"),
                    .coords = ReadVector(record, "coords"),
                    .offset = ReadVector(record, "offset")};
    ReadMember(record, "id", item.id);
    return item;
  }

  Sprite ReadSprite(const Json& record, const char* member) {
    std::string entry;
    ReadMember(record, member, entry);
    Sprite& sprite = sprites[entry];
    if (!sprite) sprite.bitmap = Decode(entry);
    return sprite;
  }

  std::shared_ptr<const Bitmap> Decode(const std::string& entry) {
    const auto file = bundle.Read(entry);
    Require(file.has_value());
    auto bitmap = Host::Current().images->Decode(*file, kMaxSidePixels);
    Require(bitmap != nullptr);
    pixelCount += bitmap->pixels.size();
    Require(pixelCount <= kMaxLevelPixels);
    return bitmap;
  }

  BundleFile& bundle;
  // By entry name: a picture that several items show is decoded once.
  std::map<std::string, Sprite> sprites;
  std::size_t pixelCount = 0;
};

}  // namespace

std::shared_ptr<const LevelData> LevelData::ParseFrom(BundleFile* bundle) {
  auto level = Read(bundle, "LevelData");
  return level ? std::make_shared<const LevelData>(std::move(*level)) : nullptr;
}

std::optional<LevelData> LevelData::Read(BundleFile* bundle, std::string_view assetType) {
  if (!bundle) return std::nullopt;
  try {
    return LevelReader(*bundle).Read(assetType);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace lookwell
