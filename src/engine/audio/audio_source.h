#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/objects/game_object.h"

namespace lookwell {

// Plays one long clip on the host's music channel. It is silent while the game is in the
// background.
class AudioSource : public Component {
 public:
  // Goes on from where it was paused, or starts from the beginning.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return state == State::Playing; }

  AudioClip clip;
  float volume = 1;
  bool loop = false;

 private:
  enum class State { Stopped, Playing, Paused };

  void OnPause(bool paused) override;
  void OnDisable() override { Stop(); }

  State state = State::Stopped;
};

}  // namespace lookwell
