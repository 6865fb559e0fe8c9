/*
 * Synthesises the game's sounds from lists of MIDI notes. Each function fills a Track of fixed
 * length with notes of the instruments below and returns it as WAV bytes, scaled to a peak of its
 * own. The short effects die away before their track ends, while the music relies on its last
 * notes coming round to the start. The table near the end ties each function to the name that
 * Sounds() hands out.
 */
#include "studio/sound/sounds.h"

#include <array>

#include "studio/sound/track.h"

namespace lookwell::studio {
namespace {

// In each instrument the attack in seconds comes first, then the partials as ratio to the note's
// pitch, level and decay in seconds.
Instrument Chime() { return {0.002, {{1, 1, 0.11}, {2, 0.25, 0.07}, {4, 0.08, 0.03}}}; }
Instrument Knock() { return {0.002, {{1, 1, 0.018}, {2.4, 0.3, 0.008}}}; }
Instrument Thud() { return {0.006, {{1, 1, 0.05}, {2, 0.5, 0.04}, {3, 0.2, 0.03}}}; }
Instrument Kalimba() { return {0.004, {{1, 1, 0.42}, {2, 0.12, 0.2}, {5.4, 0.04, 0.03}}}; }
Instrument Harp() { return {0.012, {{1, 1, 0.5}, {2, 0.3, 0.25}, {3, 0.08, 0.12}}}; }
Instrument Bass() { return {0.02, {{1, 1, 0.6}, {2, 0.35, 0.4}}}; }

std::string StarShow() {
  // The last note starts at 0.12 s and rings for 7 * 0.11 = 0.77 s, so it is over at 0.89 s and
  // nothing wraps into the start. A longer decay needs a longer track.
  Track track(1);
  double at = 0;
  for (int note : {79, 84, 88}) {
    track.Play(Chime(), at, note, 1);
    at += 0.06;
  }
  return track.ToWav(0.5);
}

std::string Disable() {
  Track track(0.5);
  track.Play(Thud(), 0, 58, 1);
  track.Play(Thud(), 0.11, 53, 1);
  return track.ToWav(0.45);
}

std::string Win() {
  Track track(2);
  double at = 0;
  for (int note : {67, 72, 76, 79, 76, 79}) {
    track.Play(Chime(), at, note, 1);
    at += 0.12;
  }
  for (int note : {60, 72, 76, 79, 84}) {
    track.Play(Chime(), at, note, 0.6);
    at += 0.025;
  }
  track.AddEcho(0.18, 0.3);
  return track.ToWav(0.6);
}

std::string ButtonClick() {
  Track track(0.16);
  track.Play(Knock(), 0, 74, 1);
  track.Play(Knock(), 0.02, 81, 0.5);
  return track.ToWav(0.35);
}

// Four beats: a broken chord under a melody in eighth notes, where 0 is a rest.
struct Bar {
  int root;
  bool minor;
  std::array<int, 8> melody;
};

constexpr bool kMajor = false, kMinor = true;
constexpr Bar kTune[] = {
    {48, kMajor, {76, 0, 79, 0, 0, 76, 74, 0}},
    {45, kMinor, {72, 0, 0, 0, 69, 0, 72, 0}},
    {41, kMajor, {72, 0, 77, 0, 0, 76, 72, 0}},
    {43, kMajor, {74, 0, 0, 0, 0, 0, 0, 0}},
    {48, kMajor, {76, 0, 79, 0, 0, 81, 79, 0}},
    {40, kMinor, {76, 0, 0, 0, 71, 0, 74, 0}},
    {41, kMajor, {72, 0, 69, 0, 72, 0, 74, 0}},
    {48, kMajor, {72, 0, 0, 0, 0, 0, 0, 0}},
    {41, kMajor, {0, 0, 81, 0, 79, 0, 77, 0}},
    {43, kMajor, {79, 0, 0, 74, 0, 0, 0, 0}},
    {40, kMinor, {0, 0, 79, 0, 76, 0, 74, 0}},
    {45, kMinor, {76, 0, 0, 72, 0, 0, 0, 0}},
    {50, kMinor, {0, 0, 77, 0, 76, 0, 74, 0}},
    {45, kMinor, {72, 0, 0, 0, 76, 0, 0, 0}},
    {41, kMajor, {77, 0, 76, 0, 72, 0, 69, 0}},
    {43, kMajor, {71, 0, 0, 0, 74, 0, 0, 0}},
    {45, kMinor, {}},
    {41, kMajor, {0, 0, 0, 0, 81, 0, 84, 0}},
    {48, kMajor, {79, 0, 0, 0, 0, 0, 0, 0}},
    {43, kMajor, {}},
    {45, kMinor, {0, 0, 0, 0, 76, 0, 79, 0}},
    {41, kMajor, {77, 0, 0, 0, 0, 0, 0, 0}},
    {50, kMinor, {0, 0, 0, 0, 74, 0, 69, 0}},
    {43, kMajor, {71, 0, 0, 0, 0, 0, 74, 0}},
};

std::string Music() {
  constexpr double kEighthSeconds = 0.36;
  Track track(std::size(kTune) * 8 * kEighthSeconds);
  double at = 0;
  for (const Bar& bar : kTune) {
    // Semitones above the root, an octave up: 12 + 3 or 12 + 4. In the first bar, root 48 and
    // major, the harp plays 55, 60, 64, 67, 64, 60.
    const int third = bar.minor ? 15 : 16;
    const std::array<int, 8> chord{0, 7, 12, third, 19, third, 12, 0};
    track.Play(Bass(), at, bar.root, 0.6);
    for (int i = 0; i < 8; ++i, at += kEighthSeconds) {
      // The first 0 is skipped because the bass already sounds the root there; the last one is a
      // rest.
      if (chord[i]) track.Play(Harp(), at, bar.root + chord[i], i % 2 ? 0.24 : 0.3);
      if (bar.melody[i]) track.Play(Kalimba(), at, bar.melody[i], i % 4 ? 0.45 : 0.55);
    }
  }
  track.AddEcho(0.047, 0.2);
  // One and a half eighths is 0.54 s, so these repeats fall between the beats of the harp. They
  // also repeat the short echo added just before.
  track.AddEcho(1.5 * kEighthSeconds, 0.18);
  return track.ToWav(0.35);
}

// Each becomes the resource sounds/<name>.wav.
constexpr Sound kSounds[] = {
    {"star_show", StarShow},       {"disable", Disable}, {"win", Win},
    {"button_click", ButtonClick}, {"music", Music},
};

}  // namespace

std::span<const Sound> Sounds() { return kSounds; }

}  // namespace lookwell::studio
