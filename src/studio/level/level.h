#pragma once

#include "studio/level/painting.h"
#include "studio/level/recipe.h"

namespace lookwell::studio {

struct Level {
  // Shows the items too: the game keeps an item's sprite transparent until it is found.
  Image background;
  std::vector<Cutout> items;
  // Every object in the picture, listed or not.
  std::vector<Object> objects;
  // From the objects' units to the background's pixels.
  double pixelsPerUnit;
};

// Stages and paints the place, then lists objects that are fair to ask for: the only one of their
// family, in sight, distinct, and with a tap area of their own. The first two are the easiest.
Level MakeLevel(const Recipe& recipe, EmojiFont& font);

}  // namespace lookwell::studio
