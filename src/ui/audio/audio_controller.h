#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/objects/game_object.h"

namespace lookwell {

struct AudioSound {
  AudioClip starShow;
  AudioClip disable;
  AudioClip win;
  AudioClip buttonClick;
};

// A scene's sound effects. They all play at the listener, so none takes a position.
class AudioController : public Component {
 public:
  // The first one created that is still alive.
  static Handle<AudioController> instance();
  // The switch is asked at every sound. An empty one changes nothing.
  static void Init(std::function<bool()> isSoundEnabled);
  // Silent while no scene has a controller.
  static void ButtonClick();

  void PlayAudioStarShow() const { Play(audioSound.starShow); }
  void PlayAudioDisable() const { Play(audioSound.disable); }
  void PlayAudioWin() const { Play(audioSound.win); }
  void PlayAudioButtonClick() const { Play(audioSound.buttonClick); }

  AudioSound audioSound;

 private:
  void OnCreate() override;
  static void Play(const AudioClip& clip);
};

}  // namespace lookwell
