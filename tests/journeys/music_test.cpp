#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "ads/ads_manager.h"
#include "data/save/data_controller.h"
#include "desktop/sdl/late_audio_output.h"
#include "desktop/sdl/sdl_audio_output.h"
#include "engine/audio/audio_source.h"
#include "platform/files.h"
#include "support/journey.h"
#include "support/temporary_folder.h"
#include "ui/audio/audio_fon_controller.h"

namespace lookwell {
namespace {

// What the sound device plays, as SDL's file driver writes it: 16-bit stereo.
constexpr int kSamplesPerSecond = 44100;
constexpr int kChannels = 2;
constexpr int kWindowFrames = kSamplesPerSecond / 100;
constexpr double kWindowSeconds = 1.0 * kWindowFrames / kSamplesPerSecond;

// Two seconds of 440 Hz, which loop without a seam, in place of the music, whose own notes come
// and go.
std::string Tone() {
  constexpr int kFrames = 2 * kSamplesPerSecond;
  std::string wav(44 + 2 * kFrames, '\0');
  const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav[at + i] = static_cast<char>(value >> 8 * i);
  };
  wav.replace(0, 4, "RIFF");
  put(4, wav.size() - 8, 4);
  wav.replace(8, 8, "WAVEfmt ");
  put(16, 16, 4);
  put(20, 1, 2);
  put(22, 1, 2);
  put(24, kSamplesPerSecond, 4);
  put(28, 2 * kSamplesPerSecond, 4);
  put(32, 2, 2);
  put(34, 16, 2);
  wav.replace(36, 4, "data");
  put(40, 2 * kFrames, 4);
  for (int frame = 0; frame < kFrames; ++frame) {
    const double phase = 2 * std::numbers::pi * 440 * frame / kSamplesPerSecond;
    put(44 + 2 * frame, static_cast<std::uint16_t>(std::lround(16000 * std::sin(phase))), 2);
  }
  return wav;
}

// From one level to another, neither of them silent and full.
struct Change {
  bool rises;
  double seconds;
  // Of the level between two windows of 10 ms, from 0 to 1.
  float largestStep;
};

std::string Describe(const std::vector<Change>& changes) {
  std::string described;
  for (const Change& change : changes) {
    described += fmt::format("{} over {:.2f} s, steps up to {:.2f}; ", change.rises ? "up" : "down",
                             change.seconds, change.largestStep);
  }
  return described;
}

// The changes of the music's level, where the level is each 10 ms window's peak against the
// loudest.
std::vector<Change> Changes(const std::string& recording) {
  const auto* samples = reinterpret_cast<const std::int16_t*>(recording.data());
  const std::size_t windows = recording.size() / sizeof(std::int16_t) / kChannels / kWindowFrames;
  std::vector<float> levels;
  for (std::size_t window = 0; window < windows; ++window) {
    int peak = 0;
    for (int frame = 0; frame < kWindowFrames; ++frame) {
      peak = std::max(peak, std::abs(samples[(window * kWindowFrames + frame) * kChannels]));
    }
    levels.push_back(peak);
  }
  const float loudest = std::ranges::max(levels);
  for (float& level : levels) level /= loudest;

  constexpr float kFull = 0.95f;
  constexpr float kSilent = 0.05f;
  std::vector<Change> changes;
  std::optional<std::size_t> lastSteady;
  for (std::size_t window = 0; window < levels.size(); ++window) {
    const bool isFull = levels[window] >= kFull;
    if (!isFull && levels[window] > kSilent) continue;
    if (lastSteady && (levels[*lastSteady] >= kFull) != isFull) {
      float largestStep = 0;
      for (std::size_t step = *lastSteady; step < window; ++step) {
        largestStep = std::max(largestStep, std::abs(levels[step + 1] - levels[step]));
      }
      changes.push_back({isFull, (window - *lastSteady) * kWindowSeconds, largestStep});
    }
    lastSteady = window;
  }
  return changes;
}

class MusicThreads : public Journey {
 protected:
  MusicThreads() {
    Files::Write(folder / "tone.wav", Tone());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "recording.raw").c_str(), 1);
    // The sound device plays at its own pace.
    options.isRealtime = true;
    options.beforeBoot = [this] {
      // Opened as the game opens it, on a thread of its own.
      audio = std::make_shared<LateAudioOutput>([] { return SdlAudioOutput::Open(); });
      Host::Current().audio = audio;
      TermsAndGDPRController::SetFirstGDPR(1);
      DataController::Data().SetLevelNumber(2);
      // No clicks over the music, which starts from the settings.
      DataController::Data().SetIsSounds(false);
      DataController::Data().SetIsMusic(false);
      DataController::Data().Save();
    };
  }
  ~MusicThreads() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  // The device is open and quiet, and the tone is the music.
  void StartInMenu() {
    Start();
    WaitForTarget("ButtonSettings");
    WaitUntil("the sound device", [this] { return audio->Update(); });
    AudioFonController::instance()->Object().Get<AudioSource>()->clip.name =
        (folder / "tone.wav").string();
    Wait(0.5);
  }

  // The game and the device are let go, so that all it played is written.
  std::string Recording() {
    Quit();
    audio.reset();
    return Files::Read(folder / "recording.raw");
  }

  TemporaryFolder folder;
  std::shared_ptr<LateAudioOutput> audio;
};

TEST_F(MusicThreads, FadesOverAFewTenthsOfASecondWhereverItStartsOrStops) {
  StartInMenu();
  Tap("ButtonSettings");
  WaitForTarget("musicButton");
  for (int taps = 0; taps < 3; ++taps) {
    Tap("musicButton");
    Wait(1);
  }
  Tap("buttonClose");
  Wait(0.5);
  AdsManager::ShowInter(InterstitialReason::Always, [] {});
  Wait(1);
  Back();
  Wait(1);
  // Off once more, so that quitting, which stops the music too, adds no change of its own.
  Tap("ButtonSettings");
  Tap("musicButton");
  Wait(1);

  // On, off, on, the interstitial, its end, and off.
  const auto changes = Changes(Recording());
  ASSERT_EQ(changes.size(), 6) << Describe(changes);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].rises, i % 2 == 0) << Describe(changes);
    EXPECT_GE(changes[i].seconds, 0.2) << Describe(changes);
    EXPECT_LE(changes[i].seconds, 0.5) << Describe(changes);
    EXPECT_LT(changes[i].largestStep, 0.1f) << Describe(changes);
  }
}

}  // namespace
}  // namespace lookwell
