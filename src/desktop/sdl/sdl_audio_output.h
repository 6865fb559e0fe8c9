#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "desktop/sdl/fading_music.h"
#include "desktop/sdl/sdl_handle.h"
#include "engine/host/host.h"

namespace lookwell {

// Plays through the system's sound device. A file that cannot be played is logged and skipped.
// The music fades in and out; effects start and stop at once.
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
  using Sound = SdlHandle<Mix_Chunk, Mix_FreeChunk>;

  explicit SdlAudioOutput(std::unique_ptr<FadingMusic> music);

  // Loaded once for the run, or none when the file cannot be played.
  Mix_Chunk* Load(std::map<std::filesystem::path, Sound>& sounds,
                  const std::filesystem::path& file);

  std::map<std::filesystem::path, Sound> effects;
  // Decoded whole, as the mixer's own music would stop rather than fade when paused.
  std::map<std::filesystem::path, Sound> pieces;
  std::unique_ptr<FadingMusic> music;
};

}  // namespace lookwell
