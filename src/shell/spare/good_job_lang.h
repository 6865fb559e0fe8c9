#pragma once

#include "engine/core/handle.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

class Text;

// A target for a scene button that only makes the click sound.
class GoodJobLang : public Component {
 public:
  void LoadScene() { AudioController::ButtonClick(); }

  Handle<Text> textSettings;
  Handle<Text> textSettings1;
};

}  // namespace lookwell
