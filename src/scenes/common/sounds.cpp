/*
 * Adds two players below a scene's root, one with the clips of the sound effects and one with
 * looping music.
 */
#include "scenes/common/sounds.h"

#include "engine/audio/audio_source.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/audio_fon_controller.h"

namespace lookwell {
namespace {

constexpr float kMusicVolume = 0.5f;

}  // namespace

void BuildSoundEffects(GameObject& root) {
  root.AddChild("AudioController").Add<AudioController>().audioSound = {
      .starShow = {"sounds/star_show.wav"},
      .disable = {"sounds/disable.wav"},
      .win = {"sounds/win.wav"},
      .buttonClick = {"sounds/button_click.wav"},
  };
}

void BuildMusic(GameObject& root) {
  GameObject& player = root.AddChild("AudioFonController");
  AudioSource& source = player.Add<AudioSource>();
  source.clip = {"sounds/music.wav"};
  source.volume = kMusicVolume;
  source.loop = true;
  // Added last, so that the source on the same object already has its clip, volume and loop when
  // the controller joins it.
  player.Add<AudioFonController>();
}

}  // namespace lookwell
