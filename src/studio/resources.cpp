#include "studio/resources.h"

#include "studio/interface/icons.h"
#include "studio/interface/month_badge.h"
#include "studio/output_file.h"
#include "studio/sound/sounds.h"

namespace lookwell::studio {

void WriteResources(const std::filesystem::path& folder) {
  EmojiFont font;
  for (const Icon& icon : Icons()) {
    WriteOutputFile(folder / "icons" / icon.name += ".png", PaintIcon(icon, font).ToPng());
  }
  for (int month = 1; month <= 12; ++month) {
    WriteOutputFile(folder / "badges" / std::to_string(month) += ".png",
                    PaintMonthBadge(month, font).ToPng());
  }
  for (const Sound& sound : Sounds()) {
    WriteOutputFile(folder / "sounds" / sound.name += ".wav", sound.synthesise());
  }
}

}  // namespace lookwell::studio
