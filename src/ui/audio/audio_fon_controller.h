#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

class AudioSource;

// The background music, played by the AudioSource on its object. The first one lasts the whole run.
class AudioFonController : public Component {
 public:
  static Handle<AudioFonController> instance();
  // The switch is asked whenever the music is to start. An empty one changes nothing.
  static void Init(std::function<bool()> isMusicEnabled);

  void PlayMusic();
  void StopMusic();
  void PauseMusic();

 private:
  void OnCreate() override;
  void OnStart() override { PlayMusic(); }

  Handle<AudioSource> audioSource;
};

}  // namespace lookwell
