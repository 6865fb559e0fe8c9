/*
 * Mixes a piece with a gain that moves by one step per sample frame, towards 1 while the piece
 * should be heard and towards 0 otherwise. Play, SetPaused and Stop only change the state under
 * the mutex; Mix takes the same mutex and carries out the fades.
 */
#include "desktop/sdl/fading_music.h"

#include <algorithm>
#include <cmath>

namespace lookwell {

// At 44100 frames a second, a full fade takes 0.3 * 44100 = 13230 steps.
FadingMusic::FadingMusic(int samplesPerSecond, int channels)
    : channels(channels), fadeStep(1 / (kFadeSeconds * samplesPerSecond)) {}

void FadingMusic::Play(std::span<const std::int16_t> piece, float pieceVolume, bool loops) {
  std::lock_guard lock(mutex);
  if (!isPlaying || piece.data() != samples.data()) {
    samples = piece;
    frame = 0;
  }
  volume = std::clamp(pieceVolume, 0.f, 1.f);
  loop = loops;
  isPlaying = !samples.empty();
  isStopping = false;
}

void FadingMusic::SetPaused(bool paused) {
  std::lock_guard lock(mutex);
  isPaused = paused;
}

void FadingMusic::Stop() {
  std::lock_guard lock(mutex);
  isStopping = isPlaying;
}

void FadingMusic::Mix(std::span<std::int16_t> out) {
  std::lock_guard lock(mutex);
  const std::size_t frames = samples.size() / channels;
  for (std::size_t at = 0; at + channels <= out.size(); at += channels) {
    gain = IsHeard() ? std::min(gain + fadeStep, 1.f) : std::max(gain - fadeStep, 0.f);
    if (gain == 0 && isStopping) isPlaying = isStopping = false;
    // At zero gain the frame does not advance, which is how a paused piece holds its place.
    if (!isPlaying || gain == 0) {
      std::fill_n(out.begin() + at, channels, 0);
      continue;
    }
    for (int channel = 0; channel < channels; ++channel) {
      out[at + channel] = static_cast<std::int16_t>(
          std::lround(samples[frame * channels + channel] * gain * volume));
    }
    if (++frame == frames) {
      frame = 0;
      isPlaying = loop;
      // So that the next start fades in too.
      if (!loop) gain = 0;
    }
  }
}

}  // namespace lookwell
