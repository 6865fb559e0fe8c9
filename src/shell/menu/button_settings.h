/*
 * Sets the button's label once, at its start, and answers a click with the sound alone; LoadScene
 * loads no scene itself.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/widgets/text.h"
#include "localization/texts.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {

// Names the menu's settings button.
class ButtonSettings : public Component {
 public:
  void LoadScene() { AudioController::ButtonClick(); }

  Handle<Text> textSettings;

 private:
  void OnStart() override { textSettings->SetText(Texts::Label_settings()); }
};

}  // namespace lookwell
