/*
 * Turns keys such as "daily/2026-3/14_1" into recipes, and a month into its index file and the
 * list of its keys. The parsers consume a KeyReader from left to right and then check what
 * remains, so trailing text makes a key unknown and gives nullopt. Keys are built here in the same
 * form as they are read, so a change to one side needs the same change to the other. No state is
 * kept between calls.
 */
#include "studio/month.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

constexpr int kLastYear = 9999;
constexpr int kStages = 3;
constexpr int kLongDailyItems = 30;
constexpr int kZoomItItems = 75;

// The table's entry 0 is January, and the year plays no part. The theme names are looked up only
// when a bonus key is read, so the compiler does not check them.
struct Bonus {
  std::string_view classicTheme;
  char32_t copiesOf;
  std::string_view zoomItTheme;
};

// The beach makes no ZoomIt picture: its open sea and sky leave too little room for the list.
constexpr Bonus kBonuses[12] = {
    {"bedroom", U'🐧', "cafe"},   {"cafe", U'💝', "bedroom"},    {"dogs", U'🐞', "hamsters"},
    {"easter", U'🐣', "other"},   {"hamsters", U'🐝', "easter"}, {"other", U'🍓', "dogs"},
    {"beach", U'🦀', "other"}, {"cafe", U'🍍', "dance"},      {"bedroom", U'🎲', "hamsters"},
    {"other", U'🎃', "cafe"},     {"hamsters", U'🍁', "dogs"},   {"faces", U'🎁', "bedroom"},
};

std::string Joined(Month month, const char* separator) {
  return std::to_string(month.year) + separator + std::to_string(month.number);
}

std::string StageName(Month month, int day, int stage) {
  return Joined(month, "-") + "/" + std::to_string(day) + "_" + std::to_string(stage);
}

}  // namespace

std::optional<Month> Month::Read(KeyReader& reader, std::string_view separator) {
  Month month;
  if (reader.Number(month.year, kLastYear) && reader.Text(separator) &&
      reader.Number(month.number, 12)) {
    return month;
  }
  return std::nullopt;
}

// December carries into the year: 12 / 12 adds 1 and 12 % 12 + 1 gives January. For March, 3 / 12
// adds 0 and the month becomes 4.
Month Month::Next() const { return {year + number / 12, number % 12 + 1}; }

int Month::Days() const {
  return static_cast<unsigned>((std::chrono::year(year) / number / std::chrono::last).day());
}

std::string Month::Json() const {
  using Json = nlohmann::ordered_json;
  Json challenges = Json::array();
  for (int day = 1; day <= Days(); ++day) {
    Json stages;
    for (int stage = 1; stage <= kStages; ++stage) {
      stages["challenge_level_" + std::to_string(stage)] = StageName(*this, day, stage);
    }
    char date[40];
    // Dates are padded with zeros, unlike the keys: "2026-03-04" against "2026-3/4_1".
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, number, day);
    // "levels" is a list with a single object, which holds the paths of all three stages.
    challenges.push_back({{"id", day}, {"date", date}, {"levels", Json::array({stages})}});
  }
  const Json bonus{{"bonus_level_id", number},
                   {"bonus_level_logo", ""},
                   {"bonus_levels_path", "bonus/" + Joined(*this, "_")}};
  return Json{{"bonus_level", bonus}, {"challenges", challenges}}.dump(1);
}

std::vector<std::string> Month::Keys() const {
  const std::string bonus = "bonus/" + Joined(*this, "_");
  std::vector<std::string> keys{"daily/" + Joined(*this, "-") + ".json", bonus, bonus + "_75"};
  for (int day = 1; day <= Days(); ++day) {
    for (int stage = 1; stage <= kStages; ++stage)
      keys.push_back("daily/" + StageName(*this, day, stage));
  }
  return keys;
}

std::optional<Month> MonthOfFile(std::string_view key) {
  KeyReader reader(key);
  const auto month = reader.Text("daily/") ? Month::Read(reader, "-") : std::nullopt;
  return reader.Rest() == ".json" ? month : std::nullopt;
}

std::optional<Recipe> DailyRecipe(std::string_view key) {
  KeyReader reader(key);
  const auto month = reader.Text("daily/") ? Month::Read(reader, "-") : std::nullopt;
  // The stage stays 0 for a "_30" key, which gives that picture a theme offset of its own: on 14
  // March 2026 the sum is 2085, against 2088, 2091 and 2094 for the stages.
  int day = 0, stage = 0;
  // The day's limit depends on the month just read, so "daily/2026-2/30_1" is refused.
  if (!month || !reader.Text("/") || !reader.Number(day, month->Days())) return std::nullopt;
  // This relies on a failed Text consuming nothing, so that "_1" can still be read from its
  // underscore.
  const bool isLong = reader.Text("_30");
  if (!isLong && !(reader.Text("_") && reader.Number(stage, kStages))) return std::nullopt;
  if (!reader.Rest().empty()) return std::nullopt;

  // These strides give a day three themes, and the next day three others.
  const Theme& theme =
      Themes()[(month->year + month->number + 4 * day + 3 * stage) % Themes().size()];
  if (isLong) return Recipe{&theme, std::string(key), 0.5, kLongDailyItems};
  // Stages 1 to 3 get difficulties 0.3, 0.6 and 0.9, and keep the default of 15 items.
  return Recipe{&theme, std::string(key), 0.3 * stage};
}

std::optional<Recipe> BonusRecipe(std::string_view key) {
  KeyReader reader(key);
  const auto month = reader.Text("bonus/") ? Month::Read(reader, "_") : std::nullopt;
  if (!month) return std::nullopt;
  const Bonus& bonus = kBonuses[month->number - 1];
  // The theme is null until a branch below sets it; the branch that sets none returns no recipe.
  Recipe recipe{.seed = std::string(key)};
  if (reader.Rest().empty()) {
    recipe.theme = &ThemeNamed(bonus.classicTheme);
    recipe.difficulty = 0.5;
    recipe.copiesOf = bonus.copiesOf;
  } else if (reader.Rest() == "_75") {
    recipe.theme = &ThemeNamed(bonus.zoomItTheme);
    recipe.difficulty = 0.3;
    recipe.itemCount = kZoomItItems;
    recipe.large = true;
  } else {
    return std::nullopt;
  }
  return recipe;
}

}  // namespace lookwell::studio
