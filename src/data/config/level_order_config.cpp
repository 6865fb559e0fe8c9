/*
 * Keeps the list that maps level numbers to bundle keys, and decides whether a new list may
 * replace it. Texts of the cache and of downloads both go through TryParse, which swaps in a whole
 * list or leaves the old one alone. The mutex guards the list and the last refusal, while
 * textSource tells which of the two sources is being read.
 */
#include "data/config/level_order_config.h"

#include <fmt/core.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "data/config/config_manager.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "platform/parse_json.h"

namespace lookwell {
namespace {

constexpr std::size_t kMinEntries = 2;
// These come after the cached levels: with 300 of them, the first key here is level 301, and
// without a cache it is level 1.
constexpr const char* kBuiltInKeys[] = {
    "content/hamsters/hamsters_1", "content/beach/beach_24",     "content/beach/beach_6",
    "content/beach/beach_7",       "content/bedroom/bedroom_21", "content/cafe/cafe_12",
    "content/dance/dance_16",      "content/dogs/dogs_2",        "content/easter/easter_11",
    "content/faces/faces_25",      "content/other/other_52",
};

}  // namespace

LevelOrderConfig::LevelOrderConfig() : BaseDigitalOceanConfig(ConfigsRoot() / "order.json") {
  // Must be set before the load, which looks at this path and names it in refusals, and cleared
  // afterwards so that later texts count as downloads.
  textSource = (ConfigsRoot() / "order.json").string();
  LoadFromFile();
  textSource.clear();
  // Added after the load, because TryParse replaces the whole list.
  for (const char* key : kBuiltInKeys) data.levels.push_back({.path = key});
}

int LevelOrderConfig::LevelsAmount() const {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(data.levels.size());
}

std::string LevelOrderConfig::GetPath(int level) const {
  const std::scoped_lock lock(mutex);
  // The range is checked under the same lock as the read, since the list may have shrunk after a
  // call to LevelsAmount. With 11 levels, 1 to 11 are found, and 0 and 12 give DefaultName.
  if (level < 1 || level > std::ssize(data.levels)) return std::string(DefaultName);
  return data.levels[level - 1].path;
}

std::string LevelOrderConfig::GetCloudPath() const {
  return isTestContentMode == 1 ? "Android/TestOrder/order.json"
                                : "Android/" + ConfigManager::LevelOrder();
}

void LevelOrderConfig::LoadFromFile() {
  // Only a regular file is read; anything else in the cache's place is a list not taken too.
  std::error_code error;
  // Links are not followed, so even one to a regular file is refused. A missing file goes on to
  // the base class.
  const auto status = std::filesystem::symlink_status(textSource, error);
  if (std::filesystem::is_directory(status)) {
    Refuse("it is a folder");
  } else if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    Refuse("it is no regular file");
  } else {
    BaseDigitalOceanConfig::LoadFromFile();
  }
}

bool LevelOrderConfig::TryParse(const std::string& text) {
  // A cache is only ever written with a list that was taken, so an empty one is a broken file.
  if (text.empty() && !textSource.empty()) return Refuse("it is empty");
  if (text.empty()) {
    Log::Error("NULL JSON CONFIG ORDER");
    return Refuse("it is empty");
  }
  LevelOrder order;
  try {
    order = LevelOrder::FromJson(text);
  } catch (const JsonError& error) {
    return Refuse(fmt::format("it does not read ({})", error.what()));
  }
  if (order.levels.size() < kMinEntries) {
    return Refuse(fmt::format("it holds {} level{}, and a list needs at least {}",
                              order.levels.size(), order.levels.size() == 1 ? "" : "s",
                              kMinEntries));
  }
  // Parsing is done by now, so readers wait only for the move. Refuse takes this mutex itself and
  // must not be called while it is held.
  const std::scoped_lock lock(mutex);
  data = std::move(order);
  // Forgotten on success, so that the same refusal is told again if it returns later.
  lastRefusal.clear();
  return true;
}

void LevelOrderConfig::OnNoText(const std::string& answer) {
  Log::Error("NULL JSON CONFIG ORDER");
  if (!answer.empty()) Refuse("it " + answer);
}

bool LevelOrderConfig::Refuse(std::string_view why) {
  const std::string message =
      fmt::format("The level list {} is not used: {}. The game goes on with the list it had.",
                  textSource.empty() ? OutsideText(GetCloudPath()) : textSource, why);
  bool isNew = false;
  {
    const std::scoped_lock lock(mutex);
    isNew = std::exchange(lastRefusal, message) != message;
  }
  // A download is asked for again and again; the same list for the same reason is told once.
  if (isNew) Log::Warning("{}", message);
  return false;
}

}  // namespace lookwell
