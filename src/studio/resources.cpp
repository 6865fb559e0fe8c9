/*
 * Paints or synthesises the bundled assets and writes them under one folder, with a single font
 * shared by all the painting.
 */
#include "studio/resources.h"

#include "studio/catalogue.h"
#include "studio/interface/icons.h"
#include "studio/interface/month_badge.h"
#include "studio/level/bundle.h"
#include "studio/output_file.h"
#include "studio/sound/sounds.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

constexpr int kBuiltInLevels = 3;

std::string MenuBackdrop(EmojiFont& font) {
  // The fixed seed gives the scene's chance the same sequence on each run, and at difficulty 0
  // standing objects do not tilt.
  Scene scene(font, "menu", {0, 0, 1080, 1920}, 0);
  StageBeach(scene);
  return PaintScene(scene, font, 1, 0, [](const Object&) { return false; }).picture.ToJpeg(85);
}

}  // namespace

void WriteResources(const std::filesystem::path& folder) {
  EmojiFont font;
  for (const Icon& icon : Icons()) {
    WriteOutputFile(folder / "icons" / icon.name += ".png", PaintIcon(icon, font).ToPng());
  }
  for (int month = 1; month <= 12; ++month) {
    // `/` binds tighter than `+=`, so the ending joins the last path component: month 3 gives
    // badges/3.png.
    WriteOutputFile(folder / "badges" / std::to_string(month) += ".png",
                    PaintMonthBadge(month, font).ToPng());
  }
  WriteOutputFile(folder / "pictures/menu.jpg", MenuBackdrop(font));
  const std::vector<std::string> keys = CatalogueKeys();
  for (int number = 1; number <= kBuiltInLevels; ++number) {
    // Level 1 takes keys[0], so the catalogue needs at least three keys, and a key without a
    // recipe makes value() throw.
    const Level level = MakeLevel(NormalRecipe(keys[number - 1]).value(), font);
    WriteOutputFile(folder / "levels" / std::to_string(number) += ".zip",
                    PackBundle(level, "Level" + std::to_string(number), font));
  }
  for (const Sound& sound : Sounds()) {
    WriteOutputFile(folder / "sounds" / sound.name += ".wav", sound.synthesise());
  }
}

}  // namespace lookwell::studio
