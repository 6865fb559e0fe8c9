#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

struct ItemData {
  std::optional<std::string> key;
};

// A scene's table of items.
class ItemDataController : public Component {
 public:
  // The first one created that is still alive.
  static Handle<ItemDataController> instance();

  // An entry without a key when there is none.
  ItemData Get(const std::string& key) const;

  std::vector<ItemData> items;

 private:
  void OnCreate() override;
};

}  // namespace lookwell
