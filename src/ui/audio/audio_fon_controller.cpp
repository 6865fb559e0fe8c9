/*
 * Keeps one music object alive across scenes and starts its AudioSource when the switch allows it.
 */
#include "ui/audio/audio_fon_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct MusicState {
  Handle<AudioFonController> instance;
  std::function<bool()> isMusicEnabled = [] { return true; };
};

MusicState& State() { return ProcessState<MusicState>(); }

}  // namespace

Handle<AudioFonController> AudioFonController::instance() { return State().instance; }

void AudioFonController::Init(std::function<bool()> isMusicEnabled) {
  if (isMusicEnabled) State().isMusicEnabled = std::move(isMusicEnabled);
}

void AudioFonController::PlayMusic() {
  // The switch is asked only here, so turning it off does not silence music that is already
  // playing; that takes StopMusic or PauseMusic.
  if (State().isMusicEnabled()) audioSource->Play();
}

void AudioFonController::StopMusic() { audioSource->Stop(); }

void AudioFonController::PauseMusic() { audioSource->Pause(); }

void AudioFonController::OnCreate() {
  // A later scene's copy removes itself before it takes over the instance, so the first one plays
  // on.
  if (instance()) return Object().DestroyNow();
  State().instance = *this;
  audioSource = Object().Get<AudioSource>();
  Object().KeepAcrossScenes();
}

}  // namespace lookwell
