#include "data/config/level_order_config.h"

#include "data/config/config_manager.h"
#include "engine/core/log.h"
#include "platform/parse_json.h"

namespace lookwell {
namespace {

constexpr std::size_t kMinEntries = 2;
constexpr const char* kBuiltInKeys[] = {
    "content/hamsters/hamsters_1", "content/beach/beach_24",     "content/beach/beach_6",
    "content/beach/beach_7",       "content/bedroom/bedroom_21", "content/cafe/cafe_12",
    "content/dance/dance_16",      "content/dogs/dogs_2",        "content/easter/easter_11",
    "content/faces/faces_25",      "content/other/other_52",
};

}  // namespace

LevelOrderConfig::LevelOrderConfig() : BaseDigitalOceanConfig(ConfigsRoot() / "order.json") {
  LoadFromFile();
  for (const char* key : kBuiltInKeys) data.levels.push_back({.path = key});
}

int LevelOrderConfig::LevelsAmount() const {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(data.levels.size());
}

std::string LevelOrderConfig::GetPath(int level) const {
  const std::scoped_lock lock(mutex);
  if (level < 1 || level > std::ssize(data.levels)) return std::string(DefaultName);
  return data.levels[level - 1].path;
}

std::string LevelOrderConfig::GetCloudPath() const {
  return isTestContentMode == 1 ? "Android/TestOrder/order.json"
                                : "Android/" + ConfigManager::LevelOrder();
}

bool LevelOrderConfig::TryParse(const std::string& text) {
  if (text.empty()) {
    Log::Error("NULL JSON CONFIG ORDER");
    return false;
  }
  try {
    auto order = LevelOrder::FromJson(text);
    if (order.levels.size() < kMinEntries) return false;
    const std::scoped_lock lock(mutex);
    data = std::move(order);
    return true;
  } catch (const JsonError& error) {
    Log::Error("The level catalogue does not read: {}", error.what());
    return false;
  }
}

}  // namespace lookwell
