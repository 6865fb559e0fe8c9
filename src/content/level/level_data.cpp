#include "content/level/level_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/outside_text.h"
#include "engine/graphics/bitmap.h"
#include "engine/host/host.h"
#include "platform/bundle/bundle_file.h"
#include "platform/bundle/image_end.h"
#include "platform/bundle/image_size.h"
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

// What makes a bundle no level, said to the level's maker: "its picture 3.png does not decode".
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename... Args>
void Require(bool condition, fmt::format_string<Args...> reason, Args&&... arguments) {
  if (!condition) throw Refusal(fmt::format(reason, std::forward<Args>(arguments)...));
}

// An item as its maker counts them, from 1, with its id: "item 3 (apple)".
std::string ItemName(std::size_t index, std::string_view id) {
  return id.empty() ? fmt::format("item {}", index + 1)
                    : fmt::format("item {} ({})", index + 1, OutsideText(id));
}

// `item` names the item, as ItemName does.
Vec2 ReadVector(const Json& record, const char* name, std::string_view item) {
  const auto numbers = ListMember(record, name);
  if (numbers.empty()) return Vec2(0);
  Require(numbers.size() == 2 && std::ranges::all_of(numbers, &Json::is_number),
          "the \"{}\" of {} is not two numbers", name, item);
  for (const auto& number : numbers) {
    Require(std::abs(number.get<double>()) <= kMaxCoordinatePixels,
            "the \"{}\" of {} is out of range", name, item);
  }
  return {numbers[0].get<float>(), numbers[1].get<float>()};
}

// Whether an item's picture, centred at its position, shares any pixel with the background, which
// is centred at the origin.
bool LiesOn(const HiddenItem& item, const Sprite& background) {
  const Vec2 reach = (background.Size() + item.LevelSprite().Size()) / 2.f;
  const Vec2 centre = item.Position();
  return std::abs(centre.x) < reach.x && std::abs(centre.y) < reach.y;
}

// Decodes a level's pictures side by side, since the level opens only once they all are: at most
// kDecoders at a time, the calling thread among them. Once the pictures exceed kMaxLevelPixels no
// more are started, which bounds what a hostile bundle can make us hold. A picture that cannot be
// decoded is null.
class PictureDecoding {
 public:
  static constexpr unsigned kDecoders = 4;

  PictureDecoding(IImageDecoder& decoder, const std::vector<std::string>& files)
      : decoder(decoder), files(files), pictures(files.size()) {}

  // None when they are beyond the budget.
  std::optional<std::vector<std::shared_ptr<const Bitmap>>> Run() && {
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
    if (isOverBudget) return std::nullopt;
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

// Throws Refusal, or JsonError, at the first thing that is wrong.
class LevelReader {
 public:
  explicit LevelReader(BundleFile& bundle) : bundle(bundle) {}

  LevelData Read(std::string_view assetType) {
    Require(bundle.Contains(kAsset), "it holds no {}", kAsset);
    const auto text = bundle.Read(kAsset, kMaxAssetBytes);
    Require(text.has_value(), "its {} is damaged or larger than {} KiB", kAsset,
            kMaxAssetBytes >> 10);
    const auto asset = ParseJson(*text);
    std::string type;
    ReadMember(asset, "type", type);
    Require(type == assetType, "its {} is not a {} but {}", kAsset, assetType,
            type.empty() ? "of no type" : "a " + OutsideText(type));
    const auto items = ListMember(asset, "items");
    Require(!items.empty() && items.size() <= kMaxItems, "it lists {} items{}", items.size(),
            items.empty() ? "" : fmt::format(", more than {}", kMaxItems));

    LevelData level{.items = {}};
    ReadMember(asset, "name", level.name);
    const bool hasBackground = FindMember(asset, "background") != nullptr;
    // The background first: it is the largest, and the others decode beside it.
    const std::size_t background =
        hasBackground ? EntryOf(asset, "background", "its Bundle.asset") : 0;
    std::vector<std::pair<std::size_t, std::size_t>> itemPictures;
    for (const auto& record : items) {
      const std::size_t index = level.items.size();
      Require(record.is_object(), "its {} is no object", ItemName(index, ""));
      std::string id;
      try {
        ReadMember(record, "id", id);
        const std::string name = ItemName(index, id);
        level.items.push_back(HiddenItem{.id = id,
                                         .coords = ReadVector(record, "coords", name),
                                         .offset = ReadVector(record, "offset", name)});
        itemPictures.emplace_back(EntryOf(record, "spriteLevel", name),
                                  EntryOf(record, "spriteUi", name));
      } catch (const JsonError& error) {
        throw Refusal(fmt::format("its {} does not read: {}", ItemName(index, id), error.what()));
      }
    }

    // Such a file may decode, with what it lacks drawn grey.
    for (std::size_t i = 0; i < files.size(); ++i) {
      Require(!IsCutShort(files[i]), "its picture {} is cut short", OutsideText(names[i]));
    }
    const auto pictures = PictureDecoding(*Host::Current().images, files).Run();
    Require(pictures.has_value(), "its pictures hold more than {} pixels", kMaxLevelPixels);
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (!(*pictures)[i]) RefuseUndecoded(i);
    }
    if (hasBackground) level.background.bitmap = (*pictures)[background];
    for (std::size_t i = 0; i < level.items.size(); ++i) {
      level.items[i].spriteLevel.bitmap = (*pictures)[itemPictures[i].first];
      level.items[i].spriteUi.bitmap = (*pictures)[itemPictures[i].second];
      // It could never be found, and so the level never won.
      const HiddenItem& item = level.items[i];
      if (hasBackground && !LiesOn(item, level.background)) {
        const Vec2 size = level.background.Size();
        throw Refusal(fmt::format(
            "its {} lies wholly outside its background of {} x {} pixels, at {}, {}",
            ItemName(i, item.id), size.x, size.y, item.Position().x, item.Position().y));
      }
    }
    return level;
  }

 private:
  static constexpr const char* kAsset = "Bundle.asset";

  // The index of the entry's bytes among the files. A picture that several items show is read and
  // decoded once.
  // `owner` says whose member it is: "its Bundle.asset" or "item 7 (cup)".
  std::size_t EntryOf(const Json& record, const char* member, std::string_view owner) {
    std::string entry;
    ReadMember(record, member, entry);
    Require(!entry.empty(), "the \"{}\" of {} names no picture", member, owner);
    const auto [found, isNew] = entries.try_emplace(entry, files.size());
    if (isNew) {
      Require(bundle.Contains(entry), "its {} names {}, which the bundle lacks", kAsset,
              OutsideText(entry));
      auto file = bundle.Read(entry);
      Require(file.has_value(), "its entry {} is damaged", OutsideText(entry));
      names.push_back(entry);
      files.push_back(std::move(*file));
    }
    return found->second;
  }

  [[noreturn]] void RefuseUndecoded(std::size_t file) const {
    const auto size = ImageSize::DeclaredBy(files[file]);
    Require(!size || std::cmp_less_equal(std::max(size->width, size->height), kMaxSidePixels),
            "its picture {} is larger than {} pixels a side", OutsideText(names[file]),
            kMaxSidePixels);
    throw Refusal(fmt::format("its picture {} does not decode", OutsideText(names[file])));
  }

  BundleFile& bundle;
  std::map<std::string, std::size_t> entries;
  // Of each entry, by its index.
  std::vector<std::string> names;
  std::vector<std::string> files;
};

}  // namespace

std::shared_ptr<const LevelData> LevelData::ParseFrom(BundleFile* bundle) {
  std::string refusal;
  return ParseFrom(bundle, refusal);
}

std::shared_ptr<const LevelData> LevelData::ParseFrom(BundleFile* bundle, std::string& refusal) {
  auto level = Read(bundle, "LevelData", &refusal);
  return level ? std::make_shared<const LevelData>(std::move(*level)) : nullptr;
}

std::optional<LevelData> LevelData::Read(BundleFile* bundle, std::string_view assetType,
                                         std::string* refusal) {
  std::string reason = "there is no bundle";
  if (bundle) {
    try {
      return LevelReader(*bundle).Read(assetType);
    } catch (const Refusal& error) {
      reason = error.what();
    } catch (const JsonError& error) {
      reason = fmt::format("its Bundle.asset does not read: {}", error.what());
    } catch (const std::runtime_error& error) {
      reason = error.what();
    }
  }
  if (refusal) *refusal = std::move(reason);
  return std::nullopt;
}

}  // namespace lookwell
