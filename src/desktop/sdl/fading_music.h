#pragma once

#include <cstdint>
#include <mutex>
#include <span>

namespace lookwell {

// One piece of music, which fades in when it starts or resumes and out when it stops or pauses,
// since a level that jumps to or from silence is heard as a click. It is mixed on the sound
// device's thread; the others are called on the game's.
class FadingMusic {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  // The samples that it plays and mixes are 16-bit, interleaved for this many channels.
  FadingMusic(int samplesPerSecond, int channels);

  // From the beginning, unless the same samples are still fading out, which then go on where they
  // are. The samples must outlive the mixing.
  void Play(std::span<const std::int16_t> samples, float volume, bool loop);
  // A paused piece holds its place once it has faded out.
  void SetPaused(bool paused);
  void Stop();

  // Writes the next stretch of the piece over the samples.
  void Mix(std::span<std::int16_t> out);

 private:
  bool IsHeard() const { return isPlaying && !isPaused && !isStopping; }

  const int channels;
  // Of the gain per sample frame.
  const float fadeStep;

  std::mutex mutex;
  std::span<const std::int16_t> samples;
  std::size_t frame = 0;
  float volume = 1;
  float gain = 0;
  bool loop = false;
  bool isPlaying = false;
  bool isPaused = false;
  bool isStopping = false;
};

}  // namespace lookwell
