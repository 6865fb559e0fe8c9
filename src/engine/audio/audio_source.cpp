/*
 * Tracks whether music is stopped, playing or paused, and passes changes to the host's audio if
 * there is one.
 */
#include "engine/audio/audio_source.h"

#include "engine/application.h"
#include "engine/host/host.h"

namespace lookwell {

void AudioSource::Play() {
  const bool starts = std::exchange(state, State::Playing) == State::Stopped;
  const Host& host = Host::Current();
  if (starts && host.audio) host.audio->PlayMusic(host.resourceFolder / clip.name, volume, loop);
  // Resumes a paused clip, or holds a new one silent at once if the application is paused.
  OnPause(Application::IsPaused());
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  state = State::Paused;
  OnPause(Application::IsPaused());
}

void AudioSource::Stop() {
  const auto& audio = Host::Current().audio;
  if (std::exchange(state, State::Stopped) != State::Stopped && audio) audio->StopMusic();
}

void AudioSource::OnPause(bool paused) {
  const auto& audio = Host::Current().audio;
  // Either reason keeps the music paused, so returning to the foreground doesn't restart a clip
  // that Pause has stopped.
  if (state != State::Stopped && audio) audio->SetMusicPaused(paused || state == State::Paused);
}

}  // namespace lookwell
