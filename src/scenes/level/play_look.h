#pragma once

#include "play/hints/ab_blink_indicator.h"
#include "play/views/level_view.h"
#include "play/views/progress_bar_view.h"
#include "play/views/text_level_number.h"
#include "scenes/kit/maker.h"

namespace lookwell {

class ItemList;

// Where one mode's game screen differs from the normal level's.
struct PlayLook {
  kit::Maker<LevelView> levelView = kit::Make<LevelView>;
  kit::Maker<ProgressBarView> progressBar = kit::Make<ProgressBarView>;
  kit::Maker<TextLevelNumber> caption = kit::Make<TextLevelNumber>;
  // An AbBlinkIndicator shows the stock, and any other badge a mark.
  kit::Maker<HintBadge> hintBadge = kit::Make<AbBlinkIndicator>;
  // Builds the list in its part of the bottom bar; by default BuildItemList.
  kit::Maker<ItemList> itemList;

  bool hasTimer = true;
  // Without the offer, the screen leaves the badge alone too.
  bool hasPremiumHint = true;
  float zoomMax = 2;
  // Enlarges the spotlight's hole beyond what the mode's rules ask, until it frames the item.
  float spotlightScale = 1.2f;
  // Kept free between the picture and the bottom bar.
  float stripHeight = 0;
};

}  // namespace lookwell
