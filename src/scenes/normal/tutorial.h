#pragma once

#include "scenes/level/play_screen.h"

namespace lookwell {

class FirstLevelTutorial;
class PlayControls;

// The tutorial's hands and instructions, over a game screen's picture.
FirstLevelTutorial& BuildTutorial(const PlayScreenParts& screen, PlayControls& controls);

}  // namespace lookwell
