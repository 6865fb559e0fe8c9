/*
 * Finds out what an object key stands for and makes its bytes. MakerOf strips the platform, then
 * tries the catalogue, the month files and the three kinds of level, and hands back a closure.
 * HasObject only asks whether there is one, while MakeObject also runs it.
 */
#include "studio/bucket.h"

#include <functional>

#include "studio/catalogue.h"
#include "studio/level/bundle.h"
#include "studio/month.h"

namespace lookwell::studio {
namespace {

// What makes the key's object; empty when it names none. Both platforms get the same content.
std::function<std::string()> MakerOf(std::string_view fullKey) {
  KeyReader reader(fullKey);
  if (!reader.Text("Android/") && !reader.Text("IOS/")) return nullptr;
  const std::string_view key = reader.Rest();

  if (key == "order.json" || key == "TestOrder/order.json") return CatalogueJson;
  if (const auto month = MonthOfFile(key)) return [month] { return month->Json(); };
  for (const auto recipeOf : {NormalRecipe, DailyRecipe, BonusRecipe}) {
    if (const auto recipe = recipeOf(key)) {
      return [recipe] {
        // Opened anew for each call, since a font serves one thread and objects may be made on
        // several at once.
        EmojiFont font;
        return PackBundle(MakeLevel(*recipe, font), recipe->seed, font);
      };
    }
  }
  return nullptr;
}

}  // namespace

bool HasObject(std::string_view key) { return MakerOf(key) != nullptr; }

std::optional<std::string> MakeObject(std::string_view key) {
  const auto make = MakerOf(key);
  return make ? std::optional(make()) : std::nullopt;
}

}  // namespace lookwell::studio
