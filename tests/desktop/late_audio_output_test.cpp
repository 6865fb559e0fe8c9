/*
 * Puts an output whose device opens late between the test and a recording device, and checks which
 * calls reach that device. `Opening` decides when the opener returns, and `Update` says whether
 * the device has been taken over. Calls made before that are remembered or dropped; later ones go
 * through to the recorder.
 */
#include "desktop/sdl/late_audio_output.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <future>

namespace lookwell {
namespace {

class Recorder : public IAudioOutput {
 public:
  void PlayEffect(const std::filesystem::path& file, float) override {
    Add("effect " + file.string());
  }
  void StopEffects() override { Add("stop effects"); }
  void PlayMusic(const std::filesystem::path& file, float volume, bool loop) override {
    Add(fmt::format("music {} {} {}", file.string(), volume, loop));
  }
  void SetMusicPaused(bool paused) override { Add(paused ? "pause" : "resume"); }
  void StopMusic() override { Add("stop music"); }

  std::vector<std::string> calls;

 private:
  void Add(std::string call) { calls.push_back(std::move(call)); }
};

// A device that opens when the test says so.
struct Opening {
  LateAudioOutput Output() {
    // The opener blocks until `Open` is called, and a promise gives out its future only once, so
    // an `Opening` serves a single output. The lambda holds `this`, so the `Opening` must outlive
    // that output.
    return LateAudioOutput([this] { return done.get_future().get(); });
  }
  void Open() { done.set_value(device); }

  std::shared_ptr<Recorder> device = std::make_shared<Recorder>();
  std::promise<std::shared_ptr<IAudioOutput>> done;
};

TEST(LateAudioOutput, StartsTheLatestMusicOnceOpenAndSkipsEarlierEffects) {
  struct Case {
    std::function<void(LateAudioOutput&)> before;
    std::vector<std::string> played;
  };
  // Only the state just before the opening counts: level.ogg has replaced menu.ogg and is started,
  // then paused, while click.wav is dropped. Stopped music, or a pause without music, leaves
  // nothing to replay.
  const Case cases[] = {
      {[](auto& audio) {
         audio.PlayMusic("menu.ogg", 1, true);
         audio.PlayEffect("click.wav", 1);
         audio.PlayMusic("level.ogg", 0.5f, false);
         audio.SetMusicPaused(true);
       },
       {"music level.ogg 0.5 false", "pause", "effect tap.wav"}},
      {[](auto& audio) {
         audio.PlayMusic("menu.ogg", 1, true);
         audio.StopMusic();
       },
       {"effect tap.wav"}},
      {[](auto& audio) { audio.SetMusicPaused(true); }, {"effect tap.wav"}},
  };
  for (const Case& test : cases) {
    Opening opening;
    LateAudioOutput audio = opening.Output();
    test.before(audio);
    EXPECT_FALSE(audio.Update());
    opening.Open();
    // Nothing plays before the game's thread takes the device over.
    EXPECT_TRUE(opening.device->calls.empty());
    while (!audio.Update()) {
    }
    audio.PlayEffect("tap.wav", 1);
    EXPECT_EQ(opening.device->calls, test.played);
  }
}

TEST(LateAudioOutput, IsSilentWithoutADevice) {
  // A null device still has to count as opened, or the loop below would not end; the calls after
  // it then have nowhere to go.
  LateAudioOutput audio([] { return std::shared_ptr<IAudioOutput>(); });
  audio.PlayMusic("menu.ogg", 1, true);
  while (!audio.Update()) {
  }
  audio.PlayEffect("tap.wav", 1);
  audio.SetMusicPaused(false);
  audio.StopMusic();
  audio.StopEffects();
}

}  // namespace
}  // namespace lookwell
