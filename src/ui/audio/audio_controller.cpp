#include "ui/audio/audio_controller.h"

#include "engine/core/process_state.h"
#include "engine/time/time.h"

namespace lookwell {
namespace {

struct SoundState {
  Handle<AudioController> instance;
  std::function<bool()> isSoundEnabled = [] { return true; };
  std::string lastClip;
  std::int64_t lastFrame = -1;
};

SoundState& State() { return ProcessState<SoundState>(); }

}  // namespace

Handle<AudioController> AudioController::instance() { return State().instance; }

void AudioController::Init(std::function<bool()> isSoundEnabled) {
  if (isSoundEnabled) State().isSoundEnabled = std::move(isSoundEnabled);
}

void AudioController::ButtonClick() {
  if (instance()) instance()->PlayAudioButtonClick();
}

void AudioController::OnCreate() {
  if (!instance()) State().instance = *this;
}

void AudioController::Play(const AudioClip& clip) {
  SoundState& state = State();
  if (!state.isSoundEnabled()) return;
  // One tap may click for its button and for every popup it hides; together they would only be
  // loud.
  if (state.lastFrame == Time::FrameCount() && state.lastClip == clip.name) return;
  state.lastFrame = Time::FrameCount();
  state.lastClip = clip.name;
  clip.PlayOnce();
}

}  // namespace lookwell
