#pragma once

#include "scenes/level/play_look.h"

namespace lookwell {

class GameObject;
class PlayController;
class PlayControls;
class Text;

struct PlayScreenParts {
  GameObject& topBar;
  // Above the progress bar, and empty: the mode says what is being played.
  Text& caption;
  GameObject& pictureArea;
  // As high as the look asks.
  GameObject& strip;
  GameObject& bottomBar;
  // The hint button and the offer.
  GameObject& hints;
};

// Fills a game screen's object, and sets every reference of its controls and its controller but
// the popup manager.
PlayScreenParts BuildPlayScreen(GameObject& screen, PlayControls& controls,
                                PlayController& controller, const PlayLook& look = {});

}  // namespace lookwell
