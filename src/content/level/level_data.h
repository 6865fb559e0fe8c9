#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/level/hidden_item.h"

namespace lookwell {

class BundleFile;

// One level's picture and hidden items, decoded. It takes megabytes, so hold it only while the
// level is played.
struct LevelData {
  static constexpr int kNormalItemCount = 15;

  // Null when there is no bundle, or it holds no level that can be played. A level that names no
  // background is returned without one. The result does not need the bundle any more.
  static std::shared_ptr<const LevelData> ParseFrom(BundleFile* bundle);
  // The same, and when it gives null, says why to the level's maker in `refusal`, such as "its
  // picture items/3.png does not decode".
  static std::shared_ptr<const LevelData> ParseFrom(BundleFile* bundle, std::string& refusal);

  std::string name;
  Sprite background;
  // Saved progress refers to an item by its index.
  std::vector<HiddenItem> items = std::vector<HiddenItem>(kNormalItemCount);

  const Sprite& Background() const { return background; }
  const std::vector<HiddenItem>& Items() const { return items; }

  void SetBackground(Sprite value) { background = std::move(value); }
  void SetItems(std::vector<HiddenItem> value) { items = std::move(value); }

 protected:
  static std::optional<LevelData> Read(BundleFile* bundle, std::string_view assetType,
                                       std::string* refusal = nullptr);
};

}  // namespace lookwell
