/*
 * Lists the normal levels in playing order and turns a key of that kind back into a recipe.
 * CatalogueKeys works the list out afresh on each call from the same fixed word, so CatalogueJson
 * and NormalRecipe agree on positions without sharing any state.
 */
#include "studio/catalogue.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "studio/key_reader.h"
#include "studio/scene/chance.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

constexpr size_t kLevelCount = 120;
constexpr int kHardestLevel = 30;
// Above the numbers of the opening keys, so that no key comes twice.
constexpr int kFirstFreeNumber = 101;

// The game knows these by heart, for a start without a network.
constexpr std::pair<std::string_view, int> kOpening[] = {
    {"hamsters", 1}, {"beach", 24}, {"beach", 6},   {"beach", 7},  {"bedroom", 21}, {"cafe", 12},
    {"dance", 16},   {"dogs", 2},   {"easter", 11}, {"faces", 25}, {"other", 52},
};

std::string KeyPrefix(std::string_view theme) {
  return "content/" + std::string(theme) + "/" + std::string(theme) + "_";
}

}  // namespace

std::vector<std::string> CatalogueKeys() {
  std::vector<std::string> keys;
  for (const auto& [theme, number] : kOpening)
    keys.push_back(KeyPrefix(theme) + std::to_string(number));

  Chance chance("catalogue");
  std::vector<Theme> round(Themes().begin(), Themes().end());
  for (int number = kFirstFreeNumber; keys.size() < kLevelCount; ++number) {
    // Shuffles again while the round would open with the theme that closed the one before, so that
    // no theme comes twice in a row. This ends only if there is a theme other than that one.
    do {
      chance.Shuffle(round);
    } while (keys.back().starts_with(KeyPrefix(round.front().name)));
    for (const Theme& theme : round) keys.push_back(KeyPrefix(theme.name) + std::to_string(number));
  }
  // Rounds are added whole and may run past the limit: the 11 opening keys leave 109 places.
  keys.resize(kLevelCount);
  return keys;
}

std::string CatalogueJson() {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const std::string& key : CatalogueKeys()) {
    levels.push_back({{"position", std::to_string(levels.size() + 1)}, {"path", key}});
  }
  return nlohmann::ordered_json{{"levels", levels}}.dump(1);
}

std::optional<Recipe> NormalRecipe(std::string_view key) {
  for (const Theme& theme : Themes()) {
    KeyReader reader(key);
    int number = 0;
    if (reader.Text(KeyPrefix(theme.name)) && reader.Number(number, INT_MAX) &&
        reader.Rest().empty()) {
      const std::vector<std::string> keys = CatalogueKeys();
      // An unlisted key gives the end of the list, so 120 levels come before it and the cap makes
      // that 1. Listed ones climb from 0 / 29 for the first to 29 / 29 for the thirtieth and stay
      // there.
      const double levelsBefore = std::ranges::find(keys, key) - keys.begin();
      return Recipe{&theme, std::string(key), std::min(1.0, levelsBefore / (kHardestLevel - 1))};
    }
  }
  return std::nullopt;
}

}  // namespace lookwell::studio
