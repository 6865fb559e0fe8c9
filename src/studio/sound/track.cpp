/*
 * Mixes decaying sine tones into a circular buffer of floats and writes it out as a WAV file. Play
 * and AddEcho add to what is already there and wrap at the end, so a track must hold at least one
 * sample. Levels matter only relative to each other while mixing, since ToWav scales the whole
 * track to its peak as the last step.
 */
#include "studio/sound/track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace lookwell::studio {
namespace {

// A partial is dropped this many decay times after it began, some 60 dB down.
constexpr double kAudibleDecays = 7;

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

Track::Track(double seconds) : samples(std::lround(seconds * kSamplesPerSecond)) {}

void Track::Play(const Instrument& instrument, double atSeconds, int note, double level) {
  // Twelve notes double the pitch: note 69 gives 440 Hz and 81 gives 880.
  const double hertz = 440 * std::exp2((note - 69) / 12.0);
  const double attackSamples = instrument.attackSeconds * kSamplesPerSecond;
  const size_t start = std::lround(atSeconds * kSamplesPerSecond), size = samples.size();
  float* const mix = samples.data();
  for (const auto& partial : instrument.partials) {
    // A damped resonator: each sample follows from the two before it.
    const double step = 2 * std::numbers::pi * hertz * partial.ratio / kSamplesPerSecond;
    const double damping = std::exp(-1 / (partial.decaySeconds * kSamplesPerSecond));
    const double feedback = 2 * damping * std::cos(step);
    // Started from 0 and sin(step), the recurrence yields damping^i * sin((i + 1) * step) without
    // a sine call for each sample.
    double previous = 0, current = level * partial.level * std::sin(step);
    const int length = kAudibleDecays * partial.decaySeconds * kSamplesPerSecond;
    for (int i = 0; i < length; ++i) {
      // With an attack of 0 the first branch is never taken, so nothing is divided by zero.
      mix[(start + i) % size] += i < attackSamples ? current * i / attackSamples : current;
      const double next = feedback * current - damping * damping * previous;
      previous = current;
      current = next;
    }
  }
}

void Track::AddEcho(double delaySeconds, double level) {
  // Reading from a copy keeps the echo from feeding on what it has just written.
  const std::vector<float> dry = samples;
  const size_t delay = std::lround(delaySeconds * kSamplesPerSecond);
  for (size_t i = 0; i < dry.size(); ++i) samples[(i + delay) % dry.size()] += dry[i] * level;
}

std::string Track::ToWav(double peak) const {
  constexpr int kBytesPerSample = 2, kFormatBytes = 16, kPcm = 1, kChannels = 1;
  const uint32_t dataBytes = samples.size() * kBytesPerSample;
  std::string wav = "RIFF";
  // Counts what follows this field: 20 bytes of tags and sizes, the format block and the samples.
  AppendLittleEndian(wav, 20 + kFormatBytes + dataBytes, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, kFormatBytes, 4);
  AppendLittleEndian(wav, kPcm, 2);
  AppendLittleEndian(wav, kChannels, 2);
  AppendLittleEndian(wav, kSamplesPerSecond, 4);
  AppendLittleEndian(wav, kSamplesPerSecond * kBytesPerSample, 4);
  AppendLittleEndian(wav, kBytesPerSample, 2);
  AppendLittleEndian(wav, 8 * kBytesPerSample, 2);
  wav += "data";
  AppendLittleEndian(wav, dataBytes, 4);

  const auto [lowest, highest] = std::ranges::minmax(samples);
  // The floor of 1e-6 keeps a silent track from dividing by zero.
  const double gain = peak * INT16_MAX / std::max({-lowest, highest, 1e-6f});
  // A negative sample wraps to unsigned, and its low two bytes are the 16-bit two's complement: -1
  // becomes FF FF.
  for (float sample : samples) AppendLittleEndian(wav, std::lround(sample * gain), kBytesPerSample);
  return wav;
}

}  // namespace lookwell::studio
