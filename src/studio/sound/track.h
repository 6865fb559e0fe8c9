#pragma once

#include <string>
#include <vector>

namespace lookwell::studio {

// The tone of a struck or plucked thing: sine partials that each die away.
struct Instrument {
  struct Partial {
    double ratio;
    double level;
    double decaySeconds;
  };
  double attackSeconds;
  std::vector<Partial> partials;
};

// Mono sound, mixed note by note. Whatever rings past its end comes round to its start, so a
// track loops without a seam.
class Track {
 public:
  static constexpr int kSamplesPerSecond = 44100;

  explicit Track(double seconds);

  // `note` is a MIDI number: 60 is middle C.
  void Play(const Instrument& instrument, double atSeconds, int note, double level);
  void AddEcho(double delaySeconds, double level);
  // A 16-bit WAV file, scaled so that its loudest sample is `peak` of the full range.
  std::string ToWav(double peak) const;

 private:
  std::vector<float> samples;
};

}  // namespace lookwell::studio
