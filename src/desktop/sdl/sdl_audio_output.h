#pragma once

#include <SDL_mixer.h>

#include <map>

#include "desktop/sdl/sdl_handle.h"
#include "engine/host/host.h"

namespace lookwell {

// Plays through the system's sound device. A file that cannot be played is logged and skipped.
class SdlAudioOutput : public IAudioOutput {
 public:
  // None when there is no sound device.
  static std::shared_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;

  void PlayEffect(const std::filesystem::path& file, float volume) override;
  void StopEffects() override;
  void PlayMusic(const std::filesystem::path& file, float volume, bool loop) override;
  void SetMusicPaused(bool paused) override;
  void StopMusic() override;

 private:
  SdlAudioOutput() = default;

  std::map<std::filesystem::path, SdlHandle<Mix_Chunk, Mix_FreeChunk>> effects;
  SdlHandle<Mix_Music, Mix_FreeMusic> music;
};

}  // namespace lookwell
