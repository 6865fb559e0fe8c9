#pragma once

#include <optional>
#include <string>
#include <vector>

#include "studio/key_reader.h"
#include "studio/level/recipe.h"

namespace lookwell::studio {

// One month of the daily challenge and its content. Keys are without their platform folder.
struct Month {
  int year = 0;
  int number = 0;

  // Reads a year, the separator and a month: "2026-3".
  static std::optional<Month> Read(KeyReader& reader, std::string_view separator);

  auto operator<=>(const Month&) const = default;
  Month Next() const;
  int Days() const;

  // The month file, which names three pictures a day.
  std::string Json() const;
  // The month file's key, those of the pictures it names and those of both bonus pictures.
  std::vector<std::string> Keys() const;
};

// "daily/2026-3.json"
std::optional<Month> MonthOfFile(std::string_view key);
// "daily/2026-3/14_1" to "_3" are the stages of 14 March, and "_30" is its 30-item picture.
std::optional<Recipe> DailyRecipe(std::string_view key);
// "bonus/2026_3" is the classic bonus picture and "bonus/2026_3_75" the ZoomIt picture.
std::optional<Recipe> BonusRecipe(std::string_view key);

}  // namespace lookwell::studio
