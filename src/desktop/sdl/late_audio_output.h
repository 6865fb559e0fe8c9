#pragma once

#include <functional>
#include <future>
#include <optional>

#include "engine/host/host.h"

namespace lookwell {

// Opens the sound device on a thread of its own, since a sound system may take a tenth of a second
// or more to answer, and the first frame need not wait for it. Until the device is open, effects
// are skipped and the music is remembered, to start once it is.
class LateAudioOutput : public IAudioOutput {
 public:
  // The opener returns none when there is no device.
  explicit LateAudioOutput(std::function<std::shared_ptr<IAudioOutput>()> open);
  // Waits for the opening.
  ~LateAudioOutput() override;

  // Takes the device over once it is open; each frame calls this. False while it still opens.
  bool Update();

  void PlayEffect(const std::filesystem::path& file, float volume) override;
  void StopEffects() override;
  void PlayMusic(const std::filesystem::path& file, float volume, bool loop) override;
  void SetMusicPaused(bool paused) override;
  void StopMusic() override;

 private:
  struct Music {
    std::filesystem::path file;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };

  // None while the device opens, or when there is none.
  IAudioOutput* Device();

  std::future<std::shared_ptr<IAudioOutput>> opening;
  std::shared_ptr<IAudioOutput> device;
  std::optional<Music> music;
};

}  // namespace lookwell
