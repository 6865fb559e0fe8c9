#include "content/level/level_data.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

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

// Decodes a level's pictures side by side, since the level opens only once they all are: at most
// kDecoders at a time, the calling thread among them. Once the pictures exceed kMaxLevelPixels no
// more are started, which bounds what a hostile bundle can make us hold. A picture that cannot be
// decoded, or one beyond the budget, is null.
class PictureDecoding {
 public:
  static constexpr unsigned kDecoders = 4;

  PictureDecoding(IImageDecoder& decoder, const std::vector<std::string>& files)
      : decoder(decoder), files(files), pictures(files.size()) {}

  std::vector<std::shared_ptr<const Bitmap>> Run() && {
    const unsigned helpers = std::min({kDecoders, std::max(1u, std::thread::hardware_concurrency()),
                                       static_cast<unsigned>(files.size())}) -
                             1;
    {
      std::vector<std::jthread> threads;
      for (unsigned i = 0; i < helpers; ++i) {
        threads.emplace_back([this] {
          DecodeNext();
          decoder.OnThreadEnd();
        });
      }
      DecodeNext();
    }
    if (isOverBudget) pictures.assign(pictures.size(), nullptr);
    return std::move(pictures);
  }

 private:
  void DecodeNext() {
    for (std::size_t index = next++; index < files.size() && !isOverBudget; index = next++) {
      std::shared_ptr<const Bitmap> picture;
      try {
        picture = decoder.Decode(files[index], kMaxSidePixels);
      } catch (const std::exception&) {
        // Too large for memory: no level, as with any other picture that does not decode.
      }
      if (picture && (pixelCount += picture->pixels.size()) > kMaxLevelPixels) isOverBudget = true;
      pictures[index] = std::move(picture);
    }
  }

  IImageDecoder& decoder;
  const std::vector<std::string>& files;
  std::vector<std::shared_ptr<const Bitmap>> pictures;
  std::atomic<std::size_t> next = 0;
  std::atomic<std::size_t> pixelCount = 0;
  std::atomic<bool> isOverBudget = false;
};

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
    const bool hasBackground = FindMember(asset, "background") != nullptr;
    // The background first: it is the largest, and the others decode beside it.
    const std::size_t background = hasBackground ? EntryOf(asset, "background") : 0;
    std::vector<std::pair<std::size_t, std::size_t>> itemPictures;
    for (const auto& record : items) {
      HiddenItem& item = level.items.emplace_back(HiddenItem{
          .coords = ReadVector(record, "coords"), .offset = ReadVector(record, "offset")});
      ReadMember(record, "id", item.id);
      itemPictures.emplace_back(EntryOf(record, "spriteLevel"), EntryOf(record, "spriteUi"));
    }

    const auto pictures = PictureDecoding(*Host::Current().images, files).Run();
    Require(std::ranges::none_of(pictures, [](const auto& picture) { return !picture; }));
    if (hasBackground) level.background.bitmap = pictures[background];
    for (std::size_t i = 0; i < level.items.size(); ++i) {
      level.items[i].spriteLevel.bitmap = pictures[itemPictures[i].first];
      level.items[i].spriteUi.bitmap = pictures[itemPictures[i].second];
    }
    return level;
  }

 private:
  // The index of the entry's bytes among the files. A picture that several items show is read and
  // decoded once.
  std::size_t EntryOf(const Json& record, const char* member) {
    std::string entry;
    ReadMember(record, member, entry);
    const auto [found, isNew] = entries.try_emplace(entry, files.size());
    if (isNew) {
      auto file = bundle.Read(entry);
      Require(file.has_value());
      files.push_back(std::move(*file));
    }
    return found->second;
  }

  BundleFile& bundle;
  std::map<std::string, std::size_t> entries;
  std::vector<std::string> files;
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
