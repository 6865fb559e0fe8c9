/*
 * Fills the popup of a lost level: the base class takes the numbers, then the level title and
 * button text are set.
 */
#include "play/normal/loose_popup.h"

#include "engine/widgets/text.h"
#include "localization/texts.h"

namespace lookwell {

void LoosePopup::SetParams(int level, int found, int from) {
  ResultPopup::SetParams(level, found, from);
  labelLevel->SetText(Texts::Game_level(level));
  labelbtncontinue->SetText("+" + Texts::LoosePopup_btn());
}

}  // namespace lookwell
