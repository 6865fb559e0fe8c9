/*
 * Forwards each call to the sound device once a background thread has opened it. The future
 * doubles as the state: it is valid until Device collects the result, and from then on the device
 * pointer alone decides. Each call goes through Device, so any of them may be the one that takes
 * the device over and starts the remembered music.
 */
#include "desktop/sdl/late_audio_output.h"

#include <SDL_thread.h>

namespace lookwell {

LateAudioOutput::LateAudioOutput(std::function<std::shared_ptr<IAudioOutput>()> open)
    : opening(std::async(std::launch::async, [open = std::move(open)] {
        auto device = open();
        // SDL keeps an error message for each thread, and frees it only for threads of its own.
        SDL_TLSCleanup();
        return device;
      })) {}

LateAudioOutput::~LateAudioOutput() {
  // Waiting on a future whose result was already taken is undefined.
  if (opening.valid()) opening.wait();
}

bool LateAudioOutput::Update() {
  Device();
  return !opening.valid();
}

IAudioOutput* LateAudioOutput::Device() {
  using namespace std::chrono_literals;
  // A wait of zero only polls, so no frame is held up.
  if (!opening.valid() || opening.wait_for(0s) != std::future_status::ready) return device.get();
  device = opening.get();
  if (device && music) {
    device->PlayMusic(music->file, music->volume, music->loop);
    if (music->paused) device->SetMusicPaused(true);
  }
  music.reset();
  return device.get();
}

void LateAudioOutput::PlayEffect(const std::filesystem::path& file, float volume) {
  if (IAudioOutput* open = Device()) open->PlayEffect(file, volume);
}

void LateAudioOutput::StopEffects() {
  if (IAudioOutput* open = Device()) open->StopEffects();
}

// Remembers only the latest piece, and none once the opening has ended without a device.
void LateAudioOutput::PlayMusic(const std::filesystem::path& file, float volume, bool loop) {
  if (IAudioOutput* open = Device()) {
    open->PlayMusic(file, volume, loop);
  } else if (opening.valid()) {
    music = Music{file, volume, loop};
  }
}

void LateAudioOutput::SetMusicPaused(bool paused) {
  if (IAudioOutput* open = Device()) {
    open->SetMusicPaused(paused);
  } else if (music) {
    music->paused = paused;
  }
}

void LateAudioOutput::StopMusic() {
  if (IAudioOutput* open = Device()) {
    open->StopMusic();
  } else {
    music.reset();
  }
}

}  // namespace lookwell
