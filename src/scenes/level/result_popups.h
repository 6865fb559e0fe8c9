#pragma once

#include <functional>
#include <string>

#include "localization/texts.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/theme.h"

namespace lookwell {

class Armature;
class GameObject;
class ResultPopup;
class Text;

// What a win or lose popup shows, from the top down.
struct ResultLook {
  // One of the Keys.
  std::string titleKey;
  Color titleColor = theme::kDeepSky;
  // The win banner takes the title band's place.
  bool hasBanner = false;
  std::string icon;
  bool hasLevelLabel = true;
  bool hasFoundLabel = true;
  // Adds the mode's own rows to the column, above the buttons.
  std::function<void(GameObject& column)> addRows;
  bool hasNext = false;
  kit::ButtonLook next{.icon = "glyph_play", .key = Keys::button_next};
  bool hasGetSeconds = false;
};

struct ResultParts {
  // Each is there when the look asks for it.
  Armature* banner = nullptr;
  Text* getSecondsLabel = nullptr;
};

// Builds the popup on the object of its component, which is its screen's too, and sets the
// component's buttons, labels and faded parts. Home, replay and more games are always there.
ResultParts BuildResultPopup(ResultPopup& popup, const ResultLook& look);

}  // namespace lookwell
